# Sourced by the scripts that run a copy of the built program. A copy in a folder of its own keeps
# its settings file apart from other runs; so do a runtime folder and a home of its own.

# Copies the program $1 and its sounds into a new folder, `work`, which goes when the script exits.
copy_program() {
  local program
  program=$(readlink -f "$1")
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  mkdir -p "$work/program" "$work/runtime" "$work/home/.config"
  chmod 700 "$work/runtime"
  cp "$program" "$work/program/"
  cp -r "$(dirname "$program")/WAVE" "$work/program/"
}

# Makes the folder $1 the current one, with its runtime folder and home, and a silent sound card.
enter_program_folder() {
  work=$1
  cd "$work"
  export XDG_RUNTIME_DIR=$work/runtime HOME=$work/home XDG_CONFIG_HOME=$work/home/.config
  export SDL_AUDIODRIVER=dummy
}
