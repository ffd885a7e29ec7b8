#pragma once

#include <map>
#include <string>
#include <vector>

namespace engine {

// Which sound effects were started and which still play, kept on the game clock: a one-shot
// effect ends once its length has passed in advance() time while not paused; a looping one
// plays until stopped. Ids start at 1, increase and are never 0.
class EffectRegistry {
 public:
  struct Record {
    unsigned id = 0;
    std::string file;
    bool loop = false;
  };

  // Records a started effect that lasts `seconds` of game time (loop or not, 0 ends it at once).
  unsigned start(const std::string& file, bool loop, double seconds);
  // These act only on effects still playing; other ids are ignored. Each returns whether it acted.
  bool stop(unsigned id);
  bool pause(unsigned id);
  bool resume(unsigned id);

  // Moves the game clock on by `seconds` and returns the ids that ended, in start order.
  std::vector<unsigned> advance(double seconds);

  bool isPlaying(unsigned id) const { return active_.count(id) != 0; }
  bool isPaused(unsigned id) const;
  // Whether the effect still plays and was started looping.
  bool isLooping(unsigned id) const;
  const std::vector<Record>& started() const { return started_; }
  // Effects not yet stopped (paused ones included), in start order.
  std::vector<unsigned> playing() const;

  void clear();

 private:
  struct Active {
    double remaining = 0;
    bool loop = false;
    bool paused = false;
  };

  std::vector<Record> started_;
  std::map<unsigned, Active> active_;
  unsigned nextId_ = 1;
};

}  // namespace engine
