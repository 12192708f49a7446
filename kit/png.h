// Writing a canvas as a PNG picture.
#pragma once
#include <string>

#include "kit/canvas.h"

namespace kit {

bool write_png(const Canvas& canvas, const std::string& path);

}  // namespace kit
