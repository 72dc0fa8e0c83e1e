// What every mesh's vertices hold.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
// Glow, and a quarter of the outline's scale.
layout(location = 4) in vec2 aTraits;
layout(location = 5) in vec3 aRestPosition;
