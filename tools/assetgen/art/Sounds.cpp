// Short synthesized sounds and the background tune.
#include <cmath>

#include "Recipes.h"

namespace assetgen {

namespace {

// Equal temperament: note 69 is 440 Hz and each 12 notes double the frequency, so 81 gives 880 Hz
// and 57 gives 220 Hz.
float midi(int note) { return 440.0f * std::pow(2.0f, (note - 69) / 12.0f); }

// A gentle 8-second tune in C major that loops on its last beat.
void music(Sound& s) {
  // All start times below are multiples of this half second, so changing it stretches or shortens
  // the whole tune, while fixed lengths, such as the 0.04 of the noise ticks, stay.
  const float beat = 0.5f;
  s.resize(16 * beat);
  const int melody[16] = {72, 76, 79, 76, 77, 74, 71, 74, 72, 76, 79, 84, 83, 79, 74, 72};
  const int bass[4] = {48, 53, 55, 48};
  for (int i = 0; i < 16; ++i) {
    s.pluck(i * beat, midi(melody[i]), 0.28f, 0.22f);
    // Odd beats get a quieter answer seven semitones, a fifth, higher and half a beat later: beat
    // 1 plays note 76 at 0.5 s and note 83 at 0.75 s.
    if (i % 2 == 1) s.pluck(i * beat + beat * 0.5f, midi(melody[i] + 7), 0.1f, 0.1f);
  }
  for (int b = 0; b < 4; ++b) {
    s.tone(b * 4 * beat, 4 * beat - 0.05f, midi(bass[b]), midi(bass[b]), 0.18f, Wave::Triangle, 0.05f, 0.4f);
    // Sixteen semitones above the bass is an octave and a major third: 48 (C) gets 64 (E).
    s.tone(b * 4 * beat, 4 * beat - 0.05f, midi(bass[b] + 16), midi(bass[b] + 16), 0.05f, Wave::Sine, 0.3f, 0.6f);
  }
  for (int i = 0; i < 16; ++i) s.noise(i * beat, 0.04f, 0.05f, 9000, 3000, 0.001f, 0.03f, 100 + i);
}

}  // namespace

// Each case sets the length first, then lays tones, noise and clicks over one another at start
// times given in seconds. Keep start plus length within the size given to resize, as the present
// tones and noises do.
void soundEffect(Sound& s, int effect) {
  switch (effect) {
    case Sfx::Music: music(s); break;
    case Sfx::BigGerm:
      s.resize(0.8f);
      s.tone(0, 0.7f, 180, 60, 0.6f, Wave::Square, 0.01f, 0.3f, 12, 0.1f);
      s.noise(0, 0.3f, 0.4f, 2000, 0, 0.005f, 0.2f, 1);
      break;
    case Sfx::BloodVacuum:
      s.resize(1.5f);
      s.noise(0, 1.5f, 0.7f, 2500, 300, 0.05f, 0.2f, 2, 3, 0.4f);
      s.tone(0, 1.5f, 140, 120, 0.15f, Wave::Saw, 0.05f, 0.2f);
      break;
    case Sfx::Brushing:
      s.resize(1.2f);
      for (int i = 0; i < 6; ++i) s.noise(i * 0.2f, 0.18f, 0.7f, 6000, 1500, 0.03f, 0.08f, 10 + i);
      s.fadeEdges(0.01f);
      break;
    case Sfx::CottonRub:
    case Sfx::CottonStick:
      s.resize(1.0f);
      // The two cotton sounds share rhythm and length; only this one number, 1800 or 2600, sets
      // them apart.
      for (int i = 0; i < 4; ++i) s.noise(i * 0.25f, 0.22f, 0.6f, effect == Sfx::CottonRub ? 1800 : 2600, 200, 0.05f, 0.1f, 20 + i);
      s.fadeEdges(0.01f);
      break;
    case Sfx::CreamFill:
      s.resize(1.5f);
      s.noise(0, 1.5f, 0.4f, 900, 100, 0.05f, 0.2f, 3, 2, 0.5f);
      s.tone(0, 1.5f, 220, 330, 0.12f, Wave::Sine, 0.1f, 0.2f, 4, 0.05f);
      break;
    case Sfx::Drill:
      s.resize(1.0f);
      s.tone(0, 1.0f, 1800, 1800, 0.3f, Wave::Saw, 0.01f, 0.01f, 40, 0.02f);
      s.tone(0, 1.0f, 900, 900, 0.25f, Wave::Square, 0.01f, 0.01f, 40, 0.02f);
      s.noise(0, 1.0f, 0.12f, 8000, 2000, 0.01f, 0.01f, 4);
      s.fadeEdges(0.005f);
      break;
    case Sfx::Dustbin:
      s.resize(0.6f);
      s.noise(0, 0.15f, 0.8f, 1500, 80, 0.002f, 0.12f, 5);
      // The two tones stand in a ratio of about 2.37, not a whole number, which the ear takes for
      // struck metal rather than one clear note.
      s.tone(0.02f, 0.5f, 320, 300, 0.4f, Wave::Triangle, 0.002f, 0.45f);
      s.tone(0.02f, 0.5f, 757, 740, 0.15f, Wave::Sine, 0.002f, 0.45f);
      break;
    case Sfx::GirlYay:
      s.resize(0.9f);
      s.voice(0, 0.85f, 420, 560, 800, 1900, 0.8f);
      break;
    case Sfx::BoyYay:
      s.resize(0.9f);
      s.voice(0, 0.85f, 260, 340, 700, 1700, 0.8f);
      break;
    case Sfx::Joystick:
      s.resize(1.0f);
      s.tone(0, 1.0f, 110, 110, 0.3f, Wave::Square, 0.02f, 0.02f, 6, 0.08f);
      s.noise(0, 1.0f, 0.1f, 600, 60, 0.02f, 0.02f, 6);
      break;
    case Sfx::LightSwitch:
      s.resize(0.25f);
      s.click(0, 0.9f, 3000);
      s.click(0.06f, 0.5f, 1800);
      break;
    case Sfx::MedicalBox:
    case Sfx::BagOpen:
      s.resize(0.5f);
      s.click(0, 0.6f, 1400);
      s.noise(0.02f, 0.3f, 0.4f, 3000, 400, 0.02f, 0.2f, 7);
      // MedicalBox rises from 660 to 990, BagOpen from 550 to 880; everything else in the two
      // sounds is the same.
      s.tone(0.05f, 0.35f, effect == Sfx::MedicalBox ? 660 : 550, effect == Sfx::MedicalBox ? 990 : 880, 0.3f,
             Wave::Sine, 0.01f, 0.2f);
      break;
    case Sfx::Spray:
      s.resize(0.8f);
      s.noise(0, 0.8f, 0.7f, 12000, 3000, 0.02f, 0.3f, 8);
      break;
    case Sfx::Select:
      s.resize(0.2f);
      s.tone(0, 0.08f, 880, 880, 0.5f, Wave::Triangle, 0.002f, 0.04f);
      // Starts 0.01 s before the first tone ends, so the step up from 880 to 1320 has no gap.
      s.tone(0.07f, 0.12f, 1320, 1320, 0.5f, Wave::Triangle, 0.002f, 0.08f);
      break;
    case Sfx::Scanner:
      s.resize(1.2f);
      s.tone(0, 1.2f, 600, 1600, 0.35f, Wave::Sine, 0.02f, 0.2f, 8, 0.03f);
      for (int i = 0; i < 4; ++i) s.tone(0.2f + i * 0.25f, 0.06f, 2400, 2400, 0.25f, Wave::Square, 0.002f, 0.03f);
      break;
    case Sfx::Whoosh:
      s.resize(0.5f);
      s.noise(0, 0.5f, 0.8f, 4000, 400, 0.15f, 0.3f, 9, 2, 0.6f);
      break;
    case Sfx::Shower:
      s.resize(1.5f);
      s.noise(0, 1.5f, 0.6f, 9000, 800, 0.02f, 0.02f, 11);
      // Multiplying by 371 and wrapping at 2000 scatters the clicks without a random generator, so
      // each run gives the same sound: i = 5 gives 3355, i = 6 drops to 1726.
      for (int i = 0; i < 30; ++i) s.click(0.05f * i, 0.08f, 1500.0f + (i * 371 % 2000));
      s.fadeEdges(0.01f);
      break;
    case Sfx::Melter:
      s.resize(1.5f);
      s.noise(0, 1.5f, 0.5f, 3000, 1000, 0.05f, 0.1f, 12, 7, 0.3f);
      s.tone(0, 1.5f, 60, 60, 0.2f, Wave::Saw, 0.05f, 0.1f);
      break;
    case Sfx::TongueScrape:
      s.resize(1.0f);
      for (int i = 0; i < 3; ++i) s.noise(i * 0.33f, 0.3f, 0.6f, 3500, 900, 0.08f, 0.1f, 13 + i);
      break;
    case Sfx::ToolDrop:
      s.resize(0.7f);
      s.tone(0, 0.6f, 1200, 400, 0.4f, Wave::Sine, 0.005f, 0.3f);
      s.pluck(0.3f, 1500, 0.3f, 0.08f);
      break;
    case Sfx::Vacuum:
      s.resize(1.5f);
      s.noise(0, 1.5f, 0.6f, 1800, 150, 0.05f, 0.05f, 14, 1.3f, 0.3f);
      s.tone(0, 1.5f, 95, 95, 0.2f, Wave::Saw, 0.05f, 0.05f);
      s.fadeEdges(0.01f);
      break;
    case Sfx::Injection:
      s.resize(0.5f);
      s.noise(0, 0.35f, 0.5f, 6000, 2000, 0.01f, 0.2f, 15);
      s.tone(0, 0.4f, 500, 900, 0.25f, Wave::Sine, 0.01f, 0.2f);
      break;
    case Sfx::GermPop:
      s.resize(0.4f);
      s.tone(0, 0.15f, 300, 1200, 0.5f, Wave::Sine, 0.002f, 0.05f);
      s.noise(0.08f, 0.2f, 0.5f, 4000, 500, 0.002f, 0.15f, 16);
      break;
    case Sfx::CreamSqueak:
      s.resize(0.8f);
      s.tone(0, 0.35f, 700, 1100, 0.4f, Wave::Triangle, 0.01f, 0.1f, 14, 0.05f);
      s.tone(0.4f, 0.35f, 900, 600, 0.4f, Wave::Triangle, 0.01f, 0.1f, 14, 0.05f);
      break;
    case Sfx::Dryer:
      s.resize(1.5f);
      s.noise(0, 1.5f, 0.6f, 5000, 600, 0.02f, 0.02f, 17);
      s.tone(0, 1.5f, 240, 240, 0.15f, Wave::Saw, 0.02f, 0.02f, 30, 0.01f);
      s.fadeEdges(0.01f);
      break;
    case Sfx::Laser:
      s.resize(0.8f);
      for (int i = 0; i < 4; ++i) s.tone(i * 0.2f, 0.18f, 2200, 600, 0.4f, Wave::Triangle, 0.004f, 0.08f);
      break;
    // Also takes any number without a case of its own, so an effect added to Sfx but not here
    // would sound as Ouch.
    default:  // Ouch
      s.resize(0.7f);
      s.voice(0, 0.65f, 480, 300, 650, 1100, 0.85f);
      break;
  }
  // Runs after every case, music included, so the strengths given above set the balance between
  // layers rather than the final loudness.
  s.normalize(0.6f);
}

}  // namespace assetgen
