#!/bin/sh
# Starts VARO from this folder. The program keeps every answer in varo.db3 beside it and loads
# the SQLite library libsqlite3.so.0 from here: move or copy the folder as a whole, and copy
# varo.db3 to keep a backup of the answers.
dir=$(dirname "$(readlink -f "$0")")
exec "$dir/varo" "$@"
