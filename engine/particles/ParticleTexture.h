#pragma once

#include <string>

namespace engine {

class Texture2D;
struct ParticleConfig;

// Finds the texture a particle file asks for, through the shared texture cache:
// 1. the picture named by textureFileName, next to the particle file first, then by bare name
//    under the asset root (a cached texture of that name is used as it is);
// 2. else the picture embedded in textureImageData (base64 of gzip'ed, zlib'ed or plain PNG or
//    JPEG data), cached under embeddedTextureKey(particleFile).
// Null, with the reason in `error`, when neither gives a picture.
Texture2D* loadParticleTexture(const ParticleConfig& config, const std::string& particleFile, std::string& error);

// The texture cache key of the picture embedded in a particle file.
std::string embeddedTextureKey(const std::string& particleFile);

}  // namespace engine
