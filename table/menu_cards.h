// The start screen's flying cards: ten cards thrown up from below the screen behind the menus,
// rising, slowing, turning and falling back out of sight to be thrown again with a new face.
#pragma once

#include <cstdint>

// One flying card, in the table's units (x right, y down, z toward the viewer).
struct TMenuCard {
  float x, y, z;
  float rotX, rotY, rotZ;     // degrees, handed to drawCard as the card's angles
  uint8_t bowAxis;            // 0 or 1: drawCard's poseFlag
  float taper;                // 0..1: drawCard's bend taper
  float spinPhase;            // degrees 0..360; drives the bending
  float vx, vy, vz;           // table units per second
  float spinX, spinY, spinZ;  // degrees per second
  int32_t texture;            // face picture, one of cardFaceTextures
  uint8_t held;               // 1 on the first, gravity-free rise
  int32_t id;                 // 1..10; sets the depth
  int32_t bend;               // 0..10
};

constexpr int32_t kMenuCardCount = 10;
extern TMenuCard menuCards[21];  // 1..10 used
// Frames drawMenuCards has drawn (the window tests see that the show stops with a game).
extern int32_t menuCardFrames;

// initMenuCards: deals the flying cards anew and sets the table scale to 1.
void initMenuCards();
// respawnMenuCard: throws one card again from below with a new face, bending, speed and spin.
void respawnMenuCard(TMenuCard& card);
// The movement of one frame: frameRate the engine's frames per second (the cards stand still
// at 0.1 or below), paused the engine's animation pause.
void moveMenuCards(float frameRate, bool paused);
// drawMenuCards: one frame of the start screen's background: the picture, the movement, the
// cards.
void drawMenuCards();
