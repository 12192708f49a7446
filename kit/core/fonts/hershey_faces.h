// The Hershey faces built into the kit, made by make_hershey_faces.py beside this file.
#pragma once
#include "fonts.h"

namespace kit::hershey {

extern const Face rowmans, rowmant, futural, gothiceng, scripts;

}  // namespace kit::hershey
