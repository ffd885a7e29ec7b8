#pragma once

class FaceScene;

// Reactions of the patient's face that several tools of a scene share.
namespace face_reactions {

// Stops the random faces and blinks, with the normal face `normalAfter` seconds later and the
// random faces going on afterwards.
void blinkAndRest(FaceScene& face, float normalAfter);
// The hair back at its rest place and the left ear still.
void hairToRest(FaceScene& face);

}  // namespace face_reactions
