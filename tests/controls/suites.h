// The test classes of the controls, run one after another by controls_main.cpp.
#pragma once

namespace kratovan::test {

int runCoolButtonTests(int argc, char** argv);
int runImageButtonTests(int argc, char** argv);
int runSpeedButtonTests(int argc, char** argv);

}  // namespace kratovan::test
