# Sourced first by every script here with the script's arguments: with -h or --help, prints the
# script's header comment (the comment lines after "#!") as its usage and exits without doing
# any work.
case "${1:-}" in
  -h | --help)
    sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"
    exit 0
    ;;
esac
