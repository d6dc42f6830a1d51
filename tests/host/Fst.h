#pragma once

// The VST 2.4 binary interface as described by FST (Debian's fst-dev), written
// independently of the plug-in's own interface layer. The VST2 host tests compile
// against this description only, so a wrong value or field offset on either side
// makes a test fail instead of cancelling out.
//
// FST marks the values it has not confirmed with #warning and deprecation; the test
// target turns the #warning lines off and the tests use only confirmed names.
#include <pluginterfaces/fst/aeffectx.h>
