// The clothes that she earns by what she does at school, and the notice that tells her so.
#pragma once

#include "content/scenes/school/School.h"

namespace content {

void AddClothesNotice(School& school);

}  // namespace content
