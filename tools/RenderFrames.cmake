# Renders numbered pictures with the game itself: cmake -DWHALE=<game> -DSCRIPT=<automation script>
# -DOUT=<folder> -DCOUNT=<n> [-DSIZE=WxH] -P RenderFrames.cmake. The script saves
# frames/frame1.png … frames/frame<n>.png into the run's own data folder; they replace OUT only
# when the run passed and every picture is there, so a failed run never leaves half a clip
# behind. SDL's offscreen driver is named explicitly (no display is needed) and Mesa's software
# rasteriser draws, so the pictures come out the same on every machine.
if(NOT SIZE)
  set(SIZE 320x180)
endif()
set(work "${OUT}.rendering")
file(REMOVE_RECURSE "${work}")
file(MAKE_DIRECTORY "${work}/data/frames")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=offscreen LIBGL_ALWAYS_SOFTWARE=1
          ALSOFT_DRIVERS=null "${WHALE}" --window ${SIZE} --seed 1 --data "${work}/data"
          --script "${SCRIPT}"
  WORKING_DIRECTORY "${work}"
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
set(missing "")
foreach(i RANGE 1 ${COUNT})
  if(NOT EXISTS "${work}/data/frames/frame${i}.png")
    list(APPEND missing frame${i}.png)
  endif()
endforeach()
if(NOT result EQUAL 0 OR missing)
  message(FATAL_ERROR "rendering ${OUT} failed (exit ${result}; missing: ${missing}):\n${output}")
endif()
file(REMOVE_RECURSE "${OUT}")
file(RENAME "${work}/data/frames" "${OUT}")
file(REMOVE_RECURSE "${work}")
