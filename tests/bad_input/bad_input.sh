#!/usr/bin/env bash
# Bad input, one case a row: each row prepares a player's data folder (a veteran's save with
# 4,321 gems) and the game's files, breaks one thing, runs the program and expects
#   - the exit code of the row,
#   - exactly one line on the error stream that says something is wrong (a warning, an error
#     or the program's own "lastline: " line), holding the row's words, which name what and
#     where (a row that breaks two things gets a line for each: "WORDS && WORDS", in order;
#     "out: WORDS" is looked for on the standard output instead),
#   - the player's save unchanged, or kept aside whole (PlayerData.xml.unreadable-<stamp>)
#     when it was the save that could not be read, or (a row whose run may change it) still
#     reading with the gems the row says ("gems N").
#
#   tests/bad_input/bad_input.sh PROGRAM ASSETS WORK
#
# Rows that need a read-only or a full folder run in a mount namespace of their own (unshare);
# where the machine allows none, they are skipped with a line that says so, and noted in the
# skip ledger ($LASTLINE_SKIPPED_ROWS, when set). So are the rows whose save openssl enciphers
# (one the game's own tools would refuse to make), on a machine without openssl.
set -u
program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
assets_built=$(cd "$2" && pwd -P)
work=$3
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work"
mkdir -p "$work"

# ---- the rows ------------------------------------------------------------------------------
# case | preparation (shell, in the row's folder) | how it runs | program arguments | exit code |
# the line says | the save   (how: plain; fullout, its output /dev/full; readonly, fulldisk, its
# folder so; nohome, HOME and XDG_DATA_HOME empty and no --data-dir)
game='--headless --frames 30'
rows=$(cat <<'EOF'
truncated save            | cut_save 100                          | plain    | $game                         | 0 | PlayerData.xml cannot be read: | aside
truncated save, checked   | cut_save 100                          | plain    | save check                    | 2 | PlayerData.xml cannot be read: | unchanged
save with a wrong key     | save_text "$wrong_key"                | plain    | $game                         | 0 | damaged, or another key | aside
save, Base64 of garbage   | save_text "$garbage"                  | plain    | $game                         | 0 | PlayerData.xml cannot be read: | aside
save, not Base64          | save_text 'PlayerData <xml/>'         | plain    | save export                   | 2 | not Base64 | unchanged
save that is a folder     | save_folder                           | plain    | $game                         | 0 | PlayerData.xml is a folder, not a file | aside
save a link to a device   | rm -f data/PlayerData.xml; ln -s /dev/zero data/PlayerData.xml | plain | $game | 0 | PlayerData.xml is a device, not a regular file | aside
save a link to a device, checked | rm -f data/PlayerData.xml; ln -s /dev/zero data/PlayerData.xml | plain | save check | 2 | PlayerData.xml is a device, not a regular file | unchanged
save that is a folder, checked | save_folder                      | plain    | save check                    | 2 | PlayerData.xml is a folder, not a file | unchanged
export to a pipe          | mkfifo out.xml                        | plain    | save export out.xml           | 2 | out.xml is not a regular file: save export writes only a regular file or a new one | unchanged
export through a link to a pipe | mkfifo pipe; ln -s pipe out.xml | plain    | save export out.xml           | 2 | pipe is not a regular file | unchanged
export to the save itself | :                                     | plain    | save export data/PlayerData.xml | 2 | data/PlayerData.xml is the save itself | unchanged
export to a full output   | :                                     | fullout  | save export                   | 1 | cannot write to the standard output | unchanged
import of a cut document  | document "$(head -c 60 "$doc")"       | plain    | save import import.xml        | 2 | import.xml is not a save document | unchanged
import of a bad value     | document '<ThePlayerData><iGem>-5</iGem></ThePlayerData>' | plain | save import import.xml | 2 | import.xml: iGem is -5 | unchanged
broken settings           | settings_text 'music = loud'         | plain    | $game                         | 0 | data/settings is unreadable (line 1 is not a settings header) | unchanged
settings, an odd language | settings_text "$(printf '# lastline settings 1\ns Music on\ns Sound on\ni firsttime 1\ns language klingon')" | plain | $game | 0 | data/settings: language "klingon" is neither zh nor en | unchanged
settings that is a folder | rm -f data/settings; mkdir -p data/settings/inside | plain | $game          | 0 | data/settings is a folder, not a file | unchanged
settings gone             | rm -f data/settings                   | plain    | $game                         | 0 | settings file data/settings does not say firsttime | unchanged
settings without firsttime | settings_text "$settings_header"$'\n''s Sound off' | plain | $game        | 0 | settings file data/settings does not say firsttime | unchanged
settings, firsttime 0     | settings_text "$settings_header"$'\n''i firsttime 0' | plain | $game      | 0 | settings file data/settings does not say firsttime | unchanged
settings, only the header | settings_text "$settings_header"      | plain    | $game                         | 0 | settings file data/settings does not say firsttime | unchanged
settings a link to a device | rm -f data/settings; ln -s /dev/zero data/settings | plain | $game        | 0 | data/settings is unreadable (data/settings is a device, not a regular file); kept as data/settings.bad- | unchanged
settings gone, full disk  | rm -f data/settings                   | fulldisk | $game                         | 1 | settings not saved: && does not say firsttime && SAVE FAILED: cannot write | unchanged
broken settings, full disk | settings_text 'music = loud'         | fulldisk | $game                         | 1 | data/settings is unreadable (line 1 is not a settings header); left in place && SAVE FAILED: cannot write | unchanged
settings: reduce motion   | echo "s ReduceMotion maybe" >>data/settings | plain | $game            | 0 | ReduceMotion is "maybe", neither on nor off | unchanged
unwritable data folder    | :                                     | readonly | $game                         | 1 | cannot write in the data folder | unchanged
unwritable folder, import | document "$(cat "$doc")"              | readonly | save import import.xml        | 2 | cannot write in the data folder | unchanged
full disk                 | :                                     | fulldisk | $game                         | 1 | SAVE FAILED: cannot write | unchanged
full disk, import         | document "$(cat "$doc")"              | fulldisk | save import import.xml        | 2 | No space left on device | unchanged
data: the manager         | data_edit Game/DataManager '"TOTAL_LEVEL_IN_GAME": 45' '"TOTAL_LEVEL_IN_GAME": 0' | plain | $game | 3 | Game/DataManager.json: TOTAL_LEVEL_IN_GAME | unchanged
data: a bad URL           | data_edit Game/InfoGame '"https://lastline.example.org/more-games"' '"javascript:alert(1)"' | plain | $game | 3 | strLinkMoreGame: "javascript:alert(1)" is not an http or https link | unchanged
data: a bad mail address  | data_edit Game/InfoGame '"support@lastline.example.org"' '"support at lastline"' | plain | $game | 3 | strEmailReport: "support at lastline" is not a mail address | unchanged
data: the gem packs       | data_edit Shop/GemPacks '"fPriceDollar": 0.99' '"fPriceDollar": -1' | plain | $game | 3 | Shop/GemPacks.json: LIST_IAP_CONFIG_FILE[0].fPriceDollar | unchanged
data: the rewards         | data_cut Rewards/Rewards              | plain    | $game                         | 3 | Rewards/Rewards.json: not valid JSON | unchanged
data: the check-in        | data_edit Rewards/CheckIn '"check_in_d1_gem"' '"check_in_d1_diamond"' | plain | $game | 3 | Rewards/CheckIn.json: LIST_REWARD[0] | unchanged
data: the guns            | data_text Catalogue/Guns '{"LIST_WEAPON": {}}' | plain | $game                  | 3 | Catalogue/Guns.json: LIST_WEAPON: expected a list | unchanged
data: the defences        | data_edit Catalogue/Defenses '"eDefense": "home"' '"eDefense": "castle"' | plain | $game | 3 | Catalogue/Defenses.json: LIST_DEFENSE[0].ORIGINAL_DATA.eDefense | unchanged
data: the supports        | data_edit Catalogue/Supports '"iPrice": 30' '"iPrice": "thirty"' | plain | $game | 3 | Catalogue/Supports.json: LIST_SUPPORT[0].iPrice | unchanged
data: the upgrades        | data_cut Catalogue/Upgrades           | plain    | $game                         | 3 | Catalogue/Upgrades.json: not valid JSON | unchanged
data: the gear sprites    | data_cut Catalogue/Sprites            | plain    | $game                         | 3 | Catalogue/Sprites.json: not valid JSON | unchanged
data: the zombies         | data_edit Zombies/Zombies '"iHpBase": 30' '"iHpBase": -30' | plain | $game | 3 | Zombies/Zombies.json: LIST_ZOMBIE_IN_GAME[0].iHpBase | unchanged
data: the sounds          | data_cut Audio/Sounds                 | plain    | $game                         | 3 | Audio/Sounds.json: not valid JSON | unchanged
data: the English texts   | data_edit Texts/en '"pause.title": "PAUSED",' '' | plain | $game           | 3 | Texts/en.json: "pause.title": missing from the English table of texts | unchanged
data: the Chinese texts   | data_cut Texts/zh                     | plain    | $game                         | 3 | Texts/zh.json: not valid JSON | unchanged
data: a level             | data_edit Levels/Configs/Level_7 '"ZOMBIE": "zombie_2"' '"ZOMBIE": "zombie_99"' | plain | $game | 3 | Levels/Configs/Level_7.json: LIST_ZOMBIE_IN_LEVEL[0].ZOMBIE | unchanged
data: a whole file nested deep | data_text Rewards/Rewards "$(deep 100000 '')" | plain | $game      | 3 | Rewards/Rewards.json: values nested more than 32 deep | unchanged
data: a field nested deep | data_edit Catalogue/Supports '"iPrice": 30' "\"iPrice\": $(deep 100000 30)" | plain | $game | 3 | Catalogue/Supports.json: values nested more than 32 deep | unchanged
data: a level missing     | asset_remove data/Levels/Configs/Level_default.json | plain | $game        | 3 | Levels/Configs/Level_default.json: missing | unchanged
art: a sprite sheet       | asset_cut atlases/ui.json             | plain    | $game                         | 3 | atlases/ui.json: not a readable sheet | unchanged
art: a sheet's picture    | asset_remove atlases/zombies_0.qoi    | plain    | $game                         | 3 | atlases/zombies_0.qoi is missing | unchanged
art: the list of sheets   | asset_text atlases/index.json '{"sheets": "ui"}' | plain | $game              | 3 | atlases/index.json: "sheets" must list the sprite sheets | unchanged
art: a page of 1x1        | qoi_page atlases/ui_0.qoi 1 1         | plain    | $game                         | 3 | atlases/ui.json: sprite "ui/bar_loading_fill" lies outside its page | unchanged
art: a page 30000x30000   | png_page atlases/ui_0.qoi 30000 30000 | plain    | $game                         | 3 | atlases/ui_0.qoi says it is 30000x30000 | unchanged
art: a page no picture    | asset_text atlases/ui_0.qoi 'garbage' | plain    | $game                         | 3 | atlases/ui_0.qoi is neither a QOI nor a PNG picture | unchanged
art: a character rig      | asset_cut rigs/zombie_1.json          | plain    | $game                         | 3 | rigs/zombie_1.json: not a readable rig | unchanged
missing font              | asset_remove fonts/wqy-microhei.ttc   | plain    | $game                         | 3 | fonts/wqy-microhei.ttc is missing | unchanged
missing sound             | asset_remove sounds/ui_click_next.wav | plain    | $game                         | 0 | no sound file for Sounds/ui_click_next | unchanged
broken sound              | asset_text sounds/ui_click_next.wav 'RIFF' | plain | $game                    | 0 | sounds/ui_click_next.wav is not a WAV or OGG | unchanged
missing music             | asset_remove music/menu_camp.ogg      | plain    | $game                         | 0 | no sound file for Music/menu_camp | unchanged
assets: no such folder    | :                                     | plain    | $game --assets-dir nowhere    | 3 | --assets-dir nowhere: no such folder | unchanged
assets: not the game's    | mkdir -p elsewhere/data               | plain    | $game --assets-dir elsewhere  | 3 | --assets-dir elsewhere: not the game's assets (no atlases/index.json there) | unchanged
flag: unknown             | :                                     | plain    | --headless --bogus            | 2 | --bogus | unchanged
flag: no value            | :                                     | plain    | --headless --frames           | 2 | --frames | unchanged
flag: level 0             | :                                     | plain    | $game --level 0               | 2 | --level needs a level number of 1 or more, not '0' | unchanged
flag: a level past the map | :                                    | plain    | $game --level 46              | 2 | --level 46: the game has levels 1 to 45 | unchanged
flag: difficulty          | :                                     | plain    | $game --difficulty hard       | 2 | --difficulty needs easy, normal or nightmare, not 'hard' | unchanged
flag: language            | :                                     | plain    | $game --lang fr               | 2 | --lang needs zh or en, not 'fr' | unchanged
flag: seed                | :                                     | plain    | $game --seed 4294967296       | 2 | --seed needs a whole number | unchanged
flag: screenshot          | :                                     | plain    | $game --screenshot shot.jpg   | 2 | --screenshot needs a file name ending in .png | unchanged
flag: scene               | :                                     | plain    | $game --scene Battle          | 2 | no scene is called 'Battle' | unchanged
flag: window              | :                                     | plain    | $game --fullscreen --windowed | 2 | --fullscreen and --windowed ask for two things | unchanged
command: unknown          | :                                     | plain    | play                          | 2 | unknown command 'play' | unchanged
command: save alone       | :                                     | plain    | save                          | 2 | save needs one of | unchanged
script: a bad line        | script "at 1 press buPlay\nat 2 tap 1" | plain   | $game --script script.txt     | 2 | script.txt:2: tap takes X Y | unchanged
script: missing           | :                                     | plain    | $game --script nothing.txt    | 2 | --script: cannot open nothing.txt | unchanged
script: a folder          | mkdir folder.txt                      | plain    | $game --script folder.txt     | 2 | folder.txt | unchanged
recording: a bad line     | script "#: version 1\n#: seed x"      | plain    | --headless --replay script.txt --data-dir fresh | 2 | script.txt:2: the seed "x" is not a whole number | none
script: a pipe            | mkfifo pipe.txt                       | plain    | $game --script pipe.txt       | 2 | --script: pipe.txt is a pipe, not a regular file | unchanged
script: a device          | :                                     | plain    | $game --script /dev/zero      | 2 | --script: /dev/zero is a device, not a regular file | unchanged
script: too large         | truncate -s 17M big.txt               | plain    | $game --script big.txt        | 2 | --script: big.txt is too large: more than 16 MiB | unchanged
recording: a device       | :                                     | plain    | --headless --replay /dev/urandom --data-dir fresh | 2 | --replay: /dev/urandom is a device, not a regular file | none
recording: endless frames | recording '#: frames 0*9223372036854775807' | plain | --headless --replay rec.txt --data-dir fresh | 2 | rec.txt:5: the frames "0*9223372036854775807" make the run longer than a recording may be | none
recording: a save past its ceilings | recording '#: save <ThePlayerData><LIST_STAR><int>2147483647</int></LIST_STAR></ThePlayerData>' | plain | --headless --replay rec.txt --data-dir fresh | 2 | rec.txt: the recording's save: LIST_STAR/int[0] is 2147483647, not from 1 to 3 | none
recording cut before its frames | recorded_and_cut '^#: frames'  | plain    | --headless --replay rec.txt --data-dir fresh | 2 | rec.txt: the recording has no '#: frames' line: it is cut short | none
recording cut in its save | recorded_and_cut '<iCurrentDay>'     | plain    | --headless --replay rec.txt --data-dir fresh | 2 | rec.txt: the recording has no '#: frames' line: it is cut short | none
recording, its save not whole | recording '#: save <ThePlayerData><iGem>5' | plain | --headless --replay rec.txt --data-dir fresh | 2 | rec.txt: the recording's save is not a whole save document | none
import of a device        | :                                     | plain    | save import /dev/zero         | 2 | /dev/zero is a device, not a regular file | unchanged
import past a ceiling     | document '<ThePlayerData><iGem>2147483647</iGem></ThePlayerData>' | plain | save import import.xml | 2 | import.xml: iGem is 2147483647, more than 999999999 | unchanged
import, no gun equipped   | document "$(no_gun "$doc")"           | plain    | save import import.xml        | 2 | import.xml: LIST_WEAPON equips no gun | unchanged
data: a pipe              | data_pipe Catalogue/Guns              | plain    | $game                         | 3 | Catalogue/Guns.json: cannot be read (assets/data/Catalogue/Guns.json is a pipe, not a regular file) | unchanged
data: a device            | data_link Zombies/Zombies /dev/urandom | plain | $game                           | 3 | Zombies/Zombies.json: cannot be read (assets/data/Zombies/Zombies.json is a device, not a regular file) | unchanged
save past its ceilings, then a check-in | enciphered "$(gems 2147483647 "$doc")" && script "$check_in" | plain | --headless --today 2026-12-23 --script script.txt | 0 | iGem is 2147483647, held at 999999999 | gems 999999999
the bot, no gun equipped  | enciphered "$(no_gun "$doc")"         | plain    | --autoplay --headless --level 1 | 1 | AUTOPLAY: after 10 s of battle no gun is in the soldier's hand | gems 4321
the bot on a full disk    | :                                     | fulldisk | --autoplay --headless --level 1 | 1 | SAVE FAILED: cannot write && out: victory after && out: stars unsaved (1 won; the save failed) | unchanged
the log a link elsewhere  | printf 'kept\n' >elsewhere; ln -sf ../elsewhere data/lastline.log | plain | $game | 0 | the log file data/lastline.log: it is a link, which the log never follows | unchanged
replay into a folder not empty | recording '# a note' && mkdir fresh && printf 'notes\n' >fresh/notes.txt | plain | --headless --replay rec.txt --data-dir fresh | 2 | --replay: fresh is not empty: a replay never writes among a game's files | none
flag: today in year 0     | :                                     | plain    | $game --today 0000-01-01      | 2 | --today 0000-01-01: its year 0 is not from 2000 to 9999 | unchanged
HOME empty                | :                                     | nohome   | $game                         | 1 | HOME is empty (and XDG_DATA_HOME names no folder) | unchanged
HOME empty, save check    | :                                     | nohome   | save check                    | 1 | HOME is empty | unchanged
EOF
)

# ---- what the rows prepare -----------------------------------------------------------------
wrong_key='I7GRvkbVhxQxdUt//Ml1BPxydB4fDtLXSL2rvh19qUT7+EiFP8KTcDR2LKIa5gEgh9qoJHPIgr0vffbYEeZn0nsLWb6tHNEUsGapxj9O/1HDRXJmB2HL8ifT2Yj/O36A'
garbage=$(printf 'forty-eight bytes that hold no save at all!!!!!!' | base64 -w0)
doc="$work/veteran.xml"

settings_header='# lastline settings 1'
save_key=$(printf 'pebmostrikalu582' | od -An -tx1 | tr -d ' \n')  # the cipher's key, in hex
check_in='at 5.5 press buPlay\nat 7.5 press buGetReward\nat 8.5 press buReceive\nat 9.5 quit'

save_text() { rm -rf data/PlayerData.xml; printf '%s' "$1" >data/PlayerData.xml; }
# A save holding DOCUMENT, enciphered by openssl (a save the game's own tools would refuse).
enciphered() {
  command -v openssl >/dev/null || exit 78
  printf '%s' "$1" | openssl enc -aes-128-ecb -K "$save_key" -base64 -A >data/PlayerData.xml.new &&
    mv data/PlayerData.xml.new data/PlayerData.xml
}
gems() { sed "s|<iGem>4321</iGem>|<iGem>$1</iGem>|" "$2"; }
no_gun() { sed 's|<bEquiped>true</bEquiped>|<bEquiped>false</bEquiped>|g' "$1"; }
# A recording of this build with LINES after its start, and its frames line.
recording() {
  printf '#: version %s\n#: seed 1\n#: today 2026-12-23\n#: scene Menu\n%s\n#: frames\n' "$version" "$1" >rec.txt
}
# The recording of a short run from the veteran's save, cut where the pattern first matches
# (the line goes too).
recorded_and_cut() {
  cp -a data side && "$program" --headless --frames 130 --data-dir side --record full.txt >/dev/null 2>&1 &&
    sed -n "/$1/q;p" full.txt >rec.txt
}
cut_save() { local kept; kept=$(head -c "$1" data/PlayerData.xml); save_text "$kept"; }
settings_text() { rm -rf data/settings; printf '%s\n' "$1" >data/settings; }
save_folder() { rm -f data/PlayerData.xml; mkdir -p data/PlayerData.xml/inside; }
document() { printf '%s' "$1" >import.xml; }
script() { printf "$1\n" >script.txt; }
# The game's files: the row gets a folder of links to the built ones, and a file it breaks is
# its own (never written through a link).
own_assets() { [ -d assets ] || cp -rs "$assets_built/" assets; }
asset_text() { own_assets; rm -f "assets/$1"; printf '%s' "$2" >"assets/$1"; }
asset_remove() { own_assets; rm -f "assets/$1"; }
# A page picture's header and no more: QOI with one pixel's chunk, or PNG's signature and IHDR.
be32() { printf '\\x%02x\\x%02x\\x%02x\\x%02x' $(($1 >> 24 & 255)) $(($1 >> 16 & 255)) $(($1 >> 8 & 255)) $(($1 & 255)); }
qoi_page() { own_assets; rm -f "assets/$1"; printf "qoif$(be32 "$2")$(be32 "$3")\x04\x00\xfe\x0a\x14\x1e\x00\x00\x00\x00\x00\x00\x00\x01" >"assets/$1"; }
png_page() { own_assets; rm -f "assets/$1"; printf "\x89PNG\r\n\x1a\n\x00\x00\x00\x0dIHDR$(be32 "$2")$(be32 "$3")\x08\x06\x00\x00\x00" >"assets/$1"; }
asset_cut() { own_assets; local text; text=$(head -c "$(($(stat -c %s "$assets_built/$1") / 2))" "$assets_built/$1"); asset_text "$1" "$text"; }
data_text() { asset_text "data/$1.json" "$2"; }
deep() { head -c "$1" /dev/zero | tr '\0' '['; printf '%s' "$2"; head -c "$1" /dev/zero | tr '\0' ']'; }
data_pipe() { own_assets; rm -f "assets/data/$1.json"; mkfifo "assets/data/$1.json"; }
data_link() { own_assets; rm -f "assets/data/$1.json"; ln -s "$2" "assets/data/$1.json"; }
data_cut() { asset_cut "data/$1.json"; }
data_edit() {  # FILE OLD NEW: the first OLD becomes NEW
  local text; text=$(cat "$assets_built/data/$1.json")
  [ "${text/"$2"/}" != "$text" ] || { echo "no $2 in data/$1.json to break"; return 1; }
  asset_text "data/$1.json" "${text/"$2"/$3}"
}

# ---- how a row runs ------------------------------------------------------------------------
# Whether this machine gives a row a mount namespace of its own: as root, or as a user with
# user namespaces.
namespace=""
if unshare -m true 2>/dev/null; then
  namespace="unshare -m"
elif unshare -rm true 2>/dev/null; then
  namespace="unshare -rm"
fi

# In the row's folder: runs the program on data/ and copies what data/ holds afterwards to
# after/ (a folder mounted for the row is gone once the row ends).
inside() {  # HOW ARGS...
  local how=$1
  shift
  case $how in
    readonly) mount --bind data data && mount -o remount,bind,ro data || return 90 ;;
    fulldisk)
      cp -a data held && mount -t tmpfs -o size=256k tmpfs data && cp -a held/. data || return 90
      dd if=/dev/zero of=data/filler bs=4k >/dev/null 2>&1
      ;;
  esac
  if [ "$how" = fullout ]; then
    "$program" "$@" >/dev/full 2>err.txt
  elif [ "$how" = nohome ]; then
    HOME='' XDG_DATA_HOME='' "$program" "$@" >out.txt 2>err.txt
  else
    "$program" "$@" >out.txt 2>err.txt
  fi
  echo $? >rc.txt
  rm -f data/filler
  cp -a data after
}

run_row() {  # HOW ARGS...
  local how=$1
  shift
  if [ "$how" = plain ] || [ "$how" = fullout ] || [ "$how" = nohome ]; then
    inside "$how" "$@"
  elif [ -n "$namespace" ]; then
    $namespace bash -c "$(declare -f inside); program='$program'; inside \"\$@\"" row "$how" "$@"
  else
    return 77
  fi
}

# ---- the checks ----------------------------------------------------------------------------
passed=0 failed=0 skipped=0
check_row() {  # CASE EXIT SAYS SAVE
  local problems count rc
  rc=$(cat rc.txt)
  problems=$(grep -E '^(warning|error|lastline): ' err.txt)
  count=$(printf '%s' "$problems" | grep -c '')
  local says=() line=0 words all=() piece
  IFS=$'\n' read -r -d '' -a all < <(printf '%s' "$3" | sed 's/ && /\n/g'; printf '\0')
  if [ "$rc" != "$2" ]; then echo "exit code $rc, not $2"; return 1; fi
  for piece in "${all[@]}"; do
    if [[ "$piece" == "out: "* ]]; then
      if ! grep -qF -- "${piece#out: }" out.txt; then
        echo "the standard output does not say '${piece#out: }':"; cat out.txt; return 1
      fi
    else
      says+=("$piece")
    fi
  done
  if [ "$count" -ne ${#says[@]} ]; then
    echo "$count lines say something is wrong, not ${#says[@]}:"; cat err.txt; return 1
  fi
  while IFS= read -r words; do
    if [[ "$words" != *"${says[$line]}"* ]]; then
      echo "line $((line + 1)) does not say '${says[$line]}': $words"; return 1
    fi
    line=$((line + 1))
  done <<<"$problems"
  case $4 in
    unchanged)
      if [ -L before ]; then
        if [ "$(readlink before)" != "$(readlink after/PlayerData.xml)" ]; then
          echo "the save changed"; return 1
        fi
      elif ! diff -r before after/PlayerData.xml >/dev/null 2>&1 &&
         ! cmp -s before after/PlayerData.xml; then
        echo "the save changed"; return 1
      fi ;;
    gems\ *)
      local reads
      reads=$("$program" save check --data-dir after 2>&1)
      if [[ "$reads" != *" reads: ${4#gems } gems,"* ]]; then
        echo "the save does not hold ${4#gems } gems: $reads"; return 1
      fi ;;
    aside)
      local aside
      aside=$(ls -d after/PlayerData.xml.unreadable-* 2>/dev/null | head -n 1)
      # A link is kept as the link it was (its target, a device, is never read).
      if [ -L before ]; then
        if [ ! -L "$aside" ] || [ "$(readlink before)" != "$(readlink "$aside")" ]; then
          echo "the link was not kept aside as it was: $(ls after)"; return 1
        fi
      elif [ -z "$aside" ] || ! diff -r before "$aside" >/dev/null; then
        echo "the unreadable save was not kept aside whole: $(ls after)"; return 1
      fi ;;
  esac
  return 0
}

# A veteran's save: 4,321 gems, three levels won.
"$program" --headless --frames 5 --data-dir "$work/template" >/dev/null 2>&1
"$program" save export "$doc" --data-dir "$work/template" >/dev/null
sed -i 's|<iGem>200</iGem>|<iGem>4321</iGem>|; s|<LIST_STAR />|<LIST_STAR><int>3</int><int>2</int><int>1</int></LIST_STAR>|' "$doc"
"$program" save import "$doc" --data-dir "$work/template" >/dev/null 2>&1 &&
  "$program" save check --data-dir "$work/template" | grep -q "4321 gems, 6 stars" ||
  { echo "bad input: cannot make the veteran's save"; exit 1; }
rm -f "$work"/template/PlayerData.xml.before-import-*

version=$("$program" --version | sed 's/^lastline //')
number=0
while IFS='|' read -r name prepare how arguments expected says save; do
  number=$((number + 1))
  trim() { local t=$1; t=${t#"${t%%[![:space:]]*}"}; printf '%s' "${t%"${t##*[![:space:]]}"}"; }
  name=$(trim "$name") prepare=$(trim "$prepare") how=$(trim "$how")
  arguments=$(trim "$arguments") expected=$(trim "$expected") says=$(trim "$says") save=$(trim "$save")
  row="$work/row-$number"
  mkdir -p "$row"
  cp -a "$work/template" "$row/data"
  (
    cd "$row" || exit 1
    eval "$prepare" || { echo "cannot prepare"; exit 1; }  # (78: no openssl, from enciphered)
    [ -e data/PlayerData.xml ] && cp -a data/PlayerData.xml before
    words="$arguments --data-dir data"
    [[ "$arguments" == *--data-dir* ]] || [ "$how" = nohome ] && words=$arguments
    [ -d assets ] && words="$words --assets-dir assets"
    eval "set -- $words"
    run_row "$how" "$@"
    status=$?
    [ "$status" -eq 77 ] && { echo "unshare gives the row no mount namespace of its own"; exit 77; }
    [ "$status" -eq 90 ] && { echo "cannot mount the row's folder"; exit 77; }
    check_row "$name" "$expected" "$says" "$save"
  ) >"$row/verdict.txt" 2>&1
  status=$?
  case $status in
    0) passed=$((passed + 1)); printf 'ok    %s: %s\n' "$name" "$(grep -E '^(warning|error|lastline): ' "$row/err.txt")" ;;
    77 | 78)
      skipped=$((skipped + 1))
      lacking=namespace why=$(tail -n 1 "$row/verdict.txt")
      [ "$status" = 78 ] && lacking=openssl why="openssl is not installed: no save of the row's own"
      printf 'SKIP  %s: %s\n' "$name" "$why"
      [ -n "${LASTLINE_SKIPPED_ROWS:-}" ] &&
        printf '%s\tcli.bad_input: %s\t%s\n' "$lacking" "$name" "$why" >>"$LASTLINE_SKIPPED_ROWS"
      ;;
    *) failed=$((failed + 1)); printf 'FAIL  %s: %s\n' "$name" "$(cat "$row/verdict.txt")" ;;
  esac
done <<<"$rows"
echo "bad input: $passed rows held, $failed failed, $skipped skipped"
[ "$failed" -eq 0 ]
