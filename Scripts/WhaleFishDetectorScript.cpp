/*
 * Gives the trigger callback an empty body, so contacts change nothing.
 */
#include "Scripts/WhaleFishDetectorScript.h"

void WhaleFishDetectorScript::OnTriggerEnter(Collider&) {}
