// The opening credit sliding across the console while its colours change.
#pragma once

void presentsIntro();
