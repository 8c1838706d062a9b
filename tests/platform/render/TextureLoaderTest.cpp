// Pictures read off the main thread: a request is answered in a later frame with the texture or
// an error text, failures touch nothing else, and an abandoned request is harmless.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/core/World.h"
#include "platform/render/Texture2D.h"
#include "platform/render/TextureLoader.h"
#include "platform/render/internal/CaptureFile.h"
#include "tests/TempFolder.h"

namespace {

struct TextureLoading : ::testing::Test {
  World world;
  TextureLoader& loader = world.Get<TextureLoader>();
  TempFolder folder{"texture-loader"};
  std::string dir = folder.string();

  TextureLoading() { world.log.echo = false; }
  // A 6 x 4 picture, red in its bottom row and blue above.
  std::string Picture(const std::string& name) {
    std::vector<uint8_t> rgba(6 * 4 * 4, 255);
    for (int i = 0; i < 6 * 4; ++i) {
      const bool bottom = i < 6;
      rgba[i * 4 + 0] = bottom ? 255 : 0;
      rgba[i * 4 + 1] = 0;
      rgba[i * 4 + 2] = bottom ? 0 : 255;
    }
    std::string path = dir + "/" + name, error;
    EXPECT_TRUE(CaptureFile::WritePng(path, 6, 4, rgba, error)) << error;
    return path;
  }
  // Frames until the request is done; the worker is given time between them.
  int FramesUntilDone(const TextureRequest& request, int limit = 600) {
    for (int n = 1; n <= limit; ++n) {
      loader.WaitForWorker();
      world.Frame(1.0 / 60.0);
      if (request.isDone()) return n;
    }
    return -1;
  }
};

TEST_F(TextureLoading, APictureArrivesInALaterFrameAndIsHandedOverOnce) {
  auto request = loader.Get(Picture("a.png"));
  loader.WaitForWorker();
  // Read already, but not handed over before the next frame begins.
  EXPECT_FALSE(request->isDone());
  EXPECT_EQ(request->TakeTexture(), nullptr);
  EXPECT_EQ(loader.pending(), 1u);
  world.Frame(1.0 / 60.0);
  ASSERT_TRUE(request->isDone());
  EXPECT_TRUE(request->error().empty());
  EXPECT_EQ(loader.pending(), 0u);
  std::unique_ptr<Texture2D> texture = request->TakeTexture();
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->width(), 6);
  EXPECT_EQ(texture->height(), 4);
  EXPECT_EQ(texture->GetPixel(0, 0).r, 1.0f);  // row 0 at the bottom, as textures keep it
  EXPECT_EQ(texture->GetPixel(0, 3).b, 1.0f);
  EXPECT_EQ(request->TakeTexture(), nullptr);
}

TEST_F(TextureLoading, FailuresEndTheirRequestWithAReasonAndLeaveOthersAlone) {
  {
    std::ofstream junk(dir + "/junk.png");
    junk << "not a picture";
  }
  std::filesystem::create_directory(dir + "/folder.png");
  // A FIFO would hold a plain open until a writer came, and the pictures after it with it.
  ASSERT_EQ(mkfifo((dir + "/fifo.png").c_str(), 0600), 0);
  auto missing = loader.Get(dir + "/missing.png");
  auto junk = loader.Get(dir + "/junk.png");
  auto folder = loader.Get(dir + "/folder.png");
  auto fifo = loader.Get(dir + "/fifo.png");
  auto good = loader.Get(Picture("b.png"));
  ASSERT_GT(FramesUntilDone(*good), 0);
  ASSERT_TRUE(missing->isDone() && junk->isDone() && folder->isDone() && fifo->isDone());
  EXPECT_EQ(missing->error(),
            "'" + dir + "/missing.png' could not be read: No such file or directory");
  EXPECT_NE(junk->error().find("'" + dir + "/junk.png' could not be read: "), std::string::npos);
  EXPECT_EQ(folder->error(), "'" + dir + "/folder.png' could not be read: it is a folder");
  EXPECT_EQ(fifo->error(), "'" + dir + "/fifo.png' could not be read: it is not a regular file " +
                               "(a FIFO, a device or a socket)");
  EXPECT_EQ(missing->TakeTexture(), nullptr);
  EXPECT_EQ(junk->TakeTexture(), nullptr);
  EXPECT_TRUE(good->error().empty());
  EXPECT_NE(good->TakeTexture(), nullptr);
  // The loader itself writes nothing: what to say is the caller's business.
  EXPECT_TRUE(world.log.lines().empty());
}

TEST_F(TextureLoading, ADroppedRequestIsForgottenAndTheNextStillArrives) {
  loader.Get(Picture("c.png")).reset();
  auto next = loader.Get(Picture("d.png"));
  ASSERT_GT(FramesUntilDone(*next), 0);
  EXPECT_NE(next->TakeTexture(), nullptr);
  EXPECT_EQ(loader.pending(), 0u);
}

}  // namespace
