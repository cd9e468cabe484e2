// Synthesises the game's ten sound effects as 16-bit mono PCM wave files into <assets>/WAVE/.
// Noise comes from a fixed-seed generator, so running the program again rewrites the files
// byte for byte.
//
// Usage: make_sounds <assets-folder>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

using Samples = std::vector<double>;

std::size_t Frames(double seconds) {
  return static_cast<std::size_t>(std::lround(seconds * kRate));
}
double TimeOf(std::size_t i) {
  return static_cast<double>(i) / kRate;
}

// A small xorshift generator: the same seed gives the same noise on every machine.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed) {}
  // Uniform in [-1, 1).
  double Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<double>(state_) / 2147483648.0 - 1.0;
  }
  // Uniform in [0, 1).
  double Unit() { return (Next() + 1.0) / 2.0; }

 private:
  std::uint32_t state_;
};

// One-pole low-pass with its cutoff in hertz; softens noise into rumble or hiss.
class LowPass {
 public:
  explicit LowPass(double cutoff) { SetCutoff(cutoff); }
  void SetCutoff(double cutoff) { a_ = 1.0 - std::exp(-kTwoPi * cutoff / kRate); }
  double operator()(double x) { return y_ += a_ * (x - y_); }

 private:
  double a_ = 0.0;
  double y_ = 0.0;
};

// State-variable band-pass: a resonant filter whose centre may move while it runs.
class BandPass {
 public:
  double operator()(double x, double centre, double q) {
    const double f = 2.0 * std::sin(std::numbers::pi * centre / kRate);
    low_ += f * band_;
    const double high = x - low_ - band_ / q;
    band_ += f * high;
    return band_;
  }

 private:
  double low_ = 0.0;
  double band_ = 0.0;
};

double Decay(double t, double tau) {
  return std::exp(-t / tau);
}

// An oscillator whose frequency may change over time; the phase runs on so sweeps stay smooth.
Samples Oscillate(double seconds, const std::function<double(double)>& frequencyAt,
                  const std::function<double(double)>& wave) {
  Samples out(Frames(seconds));
  double phase = 0.0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    out[i] = wave(phase);
    phase = std::fmod(phase + frequencyAt(TimeOf(i)) / kRate, 1.0);
  }
  return out;
}

double Sine(double phase) {
  return std::sin(kTwoPi * phase);
}
double Triangle(double phase) {
  return 1.0 - 4.0 * std::abs(phase - 0.5);
}
double Saw(double phase) {
  return 2.0 * phase - 1.0;
}
// A square with its edges rounded off by keeping only the first odd harmonics.
double SoftSquare(double phase) {
  return Sine(phase) + Sine(3.0 * phase) / 3.0 + Sine(5.0 * phase) / 5.0;
}

// Frequency gliding exponentially from f0 to f1 over `seconds`, then staying at f1.
std::function<double(double)> Glide(double f0, double f1, double seconds) {
  return [=](double t) { return f0 * std::pow(f1 / f0, std::min(t / seconds, 1.0)); };
}

void Shape(Samples& s, const std::function<double(double)>& envelope) {
  for (std::size_t i = 0; i < s.size(); ++i) s[i] *= envelope(TimeOf(i));
}

void MixAt(Samples& into, const Samples& part, double at, double gain) {
  const std::size_t start = Frames(at);
  if (into.size() < start + part.size()) into.resize(start + part.size(), 0.0);
  for (std::size_t i = 0; i < part.size(); ++i) into[start + i] += gain * part[i];
}

// Short ramps at both ends so no sound starts or stops with a click of its own.
void Fade(Samples& s, double inSeconds, double outSeconds) {
  const std::size_t in = std::min(Frames(inSeconds), s.size());
  const std::size_t out = std::min(Frames(outSeconds), s.size());
  for (std::size_t i = 0; i < in; ++i) s[i] *= static_cast<double>(i) / in;
  for (std::size_t i = 0; i < out; ++i) s[s.size() - 1 - i] *= static_cast<double>(i) / out;
}

// Scales the loudest sample to `peak` (of full scale), which also rules out clipping.
void Normalize(Samples& s, double peak) {
  double loudest = 0.0;
  for (double x : s) loudest = std::max(loudest, std::abs(x));
  if (loudest > 0.0)
    for (double& x : s) x *= peak / loudest;
}

// Rounds off the loudest peaks so a spiky sound (noise, grains) is heard as loud as a smooth one.
void Saturate(Samples& s, double drive) {
  for (double& x : s) x = std::tanh(drive * x);
}

// A low thump whose pitch drops as it dies away, with a burst of dull noise for the impact.
Samples Thud(double seconds, double f0, double f1, double tau, std::uint32_t seed) {
  Samples body = Oscillate(seconds, Glide(f0, f1, seconds * 0.6), Sine);
  Shape(body, [=](double t) { return Decay(t, tau); });
  Noise noise(seed);
  LowPass dull(900.0);
  for (std::size_t i = 0; i < body.size(); ++i)
    body[i] += 0.6 * dull(noise.Next()) * Decay(TimeOf(i), 0.008);
  return body;
}

// A bell-like strike: a partial at the note and inharmonic overtones that fade faster.
Samples Bell(double frequency, double seconds, double tau) {
  const double partials[][3] = {{1.0, 1.0, 1.0}, {2.76, 0.45, 0.5}, {5.4, 0.25, 0.3}};
  Samples out(Frames(seconds), 0.0);
  for (const auto& [ratio, gain, life] : partials) {
    Samples p = Oscillate(
        seconds, [=](double) { return frequency * ratio; }, Sine);
    Shape(p, [=](double t) { return Decay(t, tau * life); });
    MixAt(out, p, 0.0, gain);
  }
  return out;
}

Samples Click() {
  Samples s = Oscillate(
      0.035, [](double) { return 1900.0; }, Sine);
  Noise noise(11);
  double previous = 0.0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double n = noise.Next();
    const double bright = n - previous;  // a first difference keeps only the crisp top
    previous = n;
    const double t = TimeOf(i);
    s[i] = 0.7 * s[i] * Decay(t, 0.005) + 0.5 * bright * Decay(t, 0.0025);
  }
  Fade(s, 0.0005, 0.004);
  Normalize(s, 0.7);
  return s;
}

Samples Set() {
  Samples s = Oscillate(0.12, Glide(340.0, 210.0, 0.06), Sine);
  Noise noise(23);
  LowPass soft(1200.0);
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = TimeOf(i);
    s[i] = s[i] * Decay(t, 0.03) + 0.35 * soft(noise.Next()) * Decay(t, 0.01);
  }
  Fade(s, 0.003, 0.02);
  Normalize(s, 0.5);
  return s;
}

Samples Slide() {
  constexpr double kLength = 0.26;
  Samples s(Frames(kLength));
  Noise noise(37);
  BandPass swish;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = TimeOf(i);
    const double centre = 700.0 * std::pow(3.5, t / kLength);
    s[i] = swish(noise.Next(), centre, 2.5) * std::sin(std::numbers::pi * t / kLength);
  }
  Fade(s, 0.005, 0.01);
  Normalize(s, 0.5);
  return s;
}

Samples Fall() {
  Samples s = Thud(0.18, 140.0, 55.0, 0.045, 41);
  Fade(s, 0.001, 0.03);
  Normalize(s, 0.75);
  return s;
}

// Two impacts, the second lower and longer, as of a heavier load coming down.
Samples Fall2() {
  Samples s;
  MixAt(s, Thud(0.16, 160.0, 65.0, 0.035, 53), 0.0, 0.7);
  MixAt(s, Thud(0.24, 120.0, 42.0, 0.065, 59), 0.09, 1.0);
  Fade(s, 0.001, 0.04);
  Normalize(s, 0.8);
  return s;
}

// A quick rising major triad of bell strikes.
Samples Complete() {
  Samples s;
  const double notes[] = {1046.5, 1318.5, 1568.0};
  double at = 0.0;
  for (double note : notes) {
    MixAt(s, Bell(note, 0.38, 0.12), at, 1.0);
    at += 0.045;
  }
  Fade(s, 0.001, 0.05);
  Normalize(s, 0.7);
  return s;
}

// A glide up two octaves with a fast arpeggio on top, so it sparkles as it climbs.
Samples PowerUp() {
  constexpr double kLength = 0.65;
  constexpr double kStep = 0.035;
  const double arpeggio[] = {1.0, 1.25, 1.5};
  const auto base = Glide(220.0, 880.0, 0.5);
  Samples s = Oscillate(
      kLength, [&](double t) { return base(t) * arpeggio[static_cast<int>(t / kStep) % 3]; },
      SoftSquare);
  Shape(s, [](double t) { return t < 0.5 ? 1.0 : Decay(t - 0.5, 0.05); });
  Fade(s, 0.01, 0.02);
  Normalize(s, 0.35);
  return s;
}

// An electric zap falling in pitch, buzzing at 40 Hz, over a short rumble of the blast.
Samples Chain() {
  constexpr double kLength = 0.4;
  Samples s = Oscillate(kLength, Glide(1800.0, 110.0, 0.25), Saw);
  Noise noise(67);
  LowPass rumble(250.0);
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = TimeOf(i);
    const double buzz = 0.6 + 0.4 * Sine(40.0 * t);
    const double blast = t < 0.04 ? 0.0 : 2.5 * rumble(noise.Next()) * Decay(t - 0.04, 0.1);
    s[i] = 0.6 * s[i] * buzz * Decay(t, 0.12) + blast;
  }
  Normalize(s, 1.0);
  Saturate(s, 2.0);
  Fade(s, 0.002, 0.05);
  Normalize(s, 0.7);
  return s;
}

// Many small grains of dull noise, thick at first and thinning out, like stone breaking apart.
Samples Break() {
  constexpr double kLength = 0.32;
  Samples s(Frames(kLength), 0.0);
  Noise noise(79);
  double at = 0.0;
  while (at < kLength - 0.02) {
    const double grainLength = 0.004 + 0.008 * noise.Unit();
    Samples grain(Frames(grainLength));
    LowPass dull(600.0 + 2400.0 * noise.Unit());
    for (std::size_t i = 0; i < grain.size(); ++i)
      grain[i] = dull(noise.Next()) * Decay(TimeOf(i), grainLength / 3.0);
    MixAt(s, grain, at, (0.5 + 0.5 * noise.Unit()) * Decay(at, 0.1));
    at += 0.003 + 0.02 * noise.Unit() * (at / kLength + 0.2);
  }
  s.resize(Frames(kLength));
  Normalize(s, 1.0);
  Saturate(s, 3.0);
  Fade(s, 0.001, 0.03);
  Normalize(s, 0.75);
  return s;
}

// A falling minor phrase, the last note held and wavering as it fades: about a second and a half.
Samples GameOver() {
  struct Note {
    double frequency;
    double seconds;
  };
  const Note phrase[] = {{523.25, 0.22}, {392.0, 0.22}, {311.13, 0.26}, {261.63, 0.8}};
  Samples s;
  double at = 0.0;
  for (const Note& note : phrase) {
    const bool last = &note == &phrase[std::size(phrase) - 1];
    const double f = note.frequency;
    Samples tone = Oscillate(
        note.seconds, [=](double t) { return last ? f * (1.0 + 0.012 * Sine(5.5 * t)) : f; },
        Triangle);
    const double length = note.seconds;
    Shape(tone, [=](double t) {
      const double attack = std::min(t / 0.012, 1.0);
      const double release = last ? Decay(t, 0.35) : std::min((length - t) / 0.03, 1.0);
      return attack * (0.75 + 0.25 * Decay(t, 0.05)) * release;
    });
    MixAt(s, tone, at, 1.0);
    at += note.seconds;
  }
  Fade(s, 0.002, 0.08);
  Normalize(s, 0.6);
  return s;
}

void PutLe(std::ofstream& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// The canonical 44-byte header of an uncompressed PCM wave file, then the samples.
bool WriteWave(const std::filesystem::path& path, const Samples& s) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(s.size() * 2);
  out.write("RIFF", 4);
  PutLe(out, 36 + dataBytes, 4);
  out.write("WAVEfmt ", 8);
  PutLe(out, 16, 4);         // format chunk size
  PutLe(out, 1, 2);          // PCM
  PutLe(out, 1, 2);          // mono
  PutLe(out, kRate, 4);      // frames per second
  PutLe(out, kRate * 2, 4);  // bytes per second
  PutLe(out, 2, 2);          // bytes per frame
  PutLe(out, 16, 2);         // bits per sample
  out.write("data", 4);
  PutLe(out, dataBytes, 4);
  for (double x : s) {
    const long v = std::clamp(std::lround(x * 32767.0), -32768L, 32767L);
    PutLe(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)), 2);
  }
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::cerr << "usage: make_sounds <assets-folder>\n";
    return 2;
  }
  const std::filesystem::path folder = std::filesystem::path(argv[1]) / "WAVE";
  std::filesystem::create_directories(folder);
  const struct {
    const char* name;
    Samples (*make)();
  } sounds[] = {{"CLICK.WAV", Click},       {"GAMEOVER.WAV", GameOver}, {"SET.WAV", Set},
                {"SLIDE.WAV", Slide},       {"FALL.WAV", Fall},         {"FALL2.WAV", Fall2},
                {"COMPLETE.WAV", Complete}, {"POWERUP.WAV", PowerUp},   {"CHAIN.WAV", Chain},
                {"BREAK.WAV", Break}};
  for (const auto& sound : sounds) {
    if (!WriteWave(folder / sound.name, sound.make())) {
      std::cerr << "cannot write " << (folder / sound.name).string() << "\n";
      return 1;
    }
  }
  return 0;
}
