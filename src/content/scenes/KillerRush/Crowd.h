#pragma once

#include "content/Content.h"

namespace content {

// Makes Killer Rush's students, who wander around `centre`. Each looks like the next classmate in turn and
// has a name of her own.
Template RushStudentTemplate(Ref<Object> centre);

}  // namespace content
