#!/usr/bin/env bash
# Bad input, one case a row: each row prepares a player's data folder (a veteran's save with
# 4,321 gems) and the game's files, breaks one thing, runs the program and expects
#   - the exit code of the row,
#   - exactly one line on the error stream that says something is wrong (a warning, an error
#     or the program's own "lastline: " line), holding the row's words, which name what and
#     where,
#   - the player's save unchanged, or kept aside whole (PlayerData.xml.unreadable-<stamp>)
#     when it was the save that could not be read.
#
#   tests/bad_input/bad_input.sh PROGRAM ASSETS WORK
#
# Rows that need a read-only or a full folder run in a mount namespace of their own (unshare);
# where the machine allows none, they are skipped with a line that says so, and noted in the
# skip ledger ($LASTLINE_SKIPPED_ROWS, when set).
set -u
program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
assets_built=$(cd "$2" && pwd -P)
work=$3
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work"
mkdir -p "$work"

# ---- the rows ------------------------------------------------------------------------------
# case | preparation (shell, in the row's folder) | how it runs | program arguments | exit code |
# the line says | the save
game='--headless --frames 30'
rows=$(cat <<'EOF'
truncated save            | cut_save 100                          | plain    | $game                         | 0 | PlayerData.xml cannot be read: | aside
truncated save, checked   | cut_save 100                          | plain    | save check                    | 2 | PlayerData.xml cannot be read: | unchanged
save with a wrong key     | save_text "$wrong_key"                | plain    | $game                         | 0 | damaged, or another key | aside
save, Base64 of garbage   | save_text "$garbage"                  | plain    | $game                         | 0 | PlayerData.xml cannot be read: | aside
save, not Base64          | save_text 'PlayerData <xml/>'         | plain    | save export                   | 2 | not Base64 | unchanged
save that is a folder     | save_folder                           | plain    | $game                         | 0 | PlayerData.xml is a folder, not a file | aside
save that is a folder, checked | save_folder                      | plain    | save check                    | 2 | PlayerData.xml is a folder, not a file | unchanged
import of a cut document  | document "$(head -c 60 "$doc")"       | plain    | save import import.xml        | 2 | import.xml is not a save document | unchanged
import of a bad value     | document '<ThePlayerData><iGem>-5</iGem></ThePlayerData>' | plain | save import import.xml | 2 | import.xml: iGem is -5 | unchanged
broken settings           | settings_text 'music = loud'         | plain    | $game                         | 0 | data/settings is unreadable (line 1 is not a settings header) | unchanged
settings that is a folder | rm -f data/settings; mkdir -p data/settings/inside | plain | $game          | 0 | data/settings is a folder, not a file | unchanged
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
data: a level             | data_edit Levels/Configs/Level_7 '"ZOMBIE": "zombie_2"' '"ZOMBIE": "zombie_99"' | plain | $game | 3 | Levels/Configs/Level_7.json: LIST_ZOMBIE_IN_LEVEL[0].ZOMBIE | unchanged
data: a level missing     | asset_remove data/Levels/Configs/Level_default.json | plain | $game        | 3 | Levels/Configs/Level_default.json: missing | unchanged
art: a sprite sheet       | asset_cut atlases/ui.json             | plain    | $game                         | 3 | atlases/ui.json: not a readable sheet | unchanged
art: a sheet's picture    | asset_remove atlases/zombies_0.qoi    | plain    | $game                         | 3 | atlases/zombies_0.qoi is missing | unchanged
art: the list of sheets   | asset_text atlases/index.json '{"sheets": "ui"}' | plain | $game              | 3 | atlases/index.json: "sheets" must list the sprite sheets | unchanged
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
EOF
)

# ---- what the rows prepare -----------------------------------------------------------------
wrong_key='I7GRvkbVhxQxdUt//Ml1BPxydB4fDtLXSL2rvh19qUT7+EiFP8KTcDR2LKIa5gEgh9qoJHPIgr0vffbYEeZn0nsLWb6tHNEUsGapxj9O/1HDRXJmB2HL8ifT2Yj/O36A'
garbage=$(printf 'forty-eight bytes that hold no save at all!!!!!!' | base64 -w0)
doc="$work/veteran.xml"

save_text() { rm -rf data/PlayerData.xml; printf '%s' "$1" >data/PlayerData.xml; }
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
asset_cut() { own_assets; local text; text=$(head -c "$(($(stat -c %s "$assets_built/$1") / 2))" "$assets_built/$1"); asset_text "$1" "$text"; }
data_text() { asset_text "data/$1.json" "$2"; }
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
  "$program" "$@" >out.txt 2>err.txt
  echo $? >rc.txt
  rm -f data/filler
  cp -a data after
}

run_row() {  # HOW ARGS...
  local how=$1
  shift
  if [ "$how" = plain ]; then
    inside plain "$@"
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
  if [ "$rc" != "$2" ]; then echo "exit code $rc, not $2"; return 1; fi
  if [ "$count" -ne 1 ]; then echo "$count lines say something is wrong, not one:"; cat err.txt; return 1; fi
  if [[ "$problems" != *"$3"* ]]; then echo "the line does not say '$3': $problems"; return 1; fi
  case $4 in
    unchanged)
      if ! diff -r before after/PlayerData.xml >/dev/null 2>&1 &&
         ! cmp -s before after/PlayerData.xml; then
        echo "the save changed"; return 1
      fi ;;
    aside)
      local aside
      aside=$(ls -d after/PlayerData.xml.unreadable-* 2>/dev/null | head -n 1)
      if [ -z "$aside" ] || ! diff -r before "$aside" >/dev/null; then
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
    eval "$prepare" || { echo "cannot prepare"; exit 1; }
    [ -e data/PlayerData.xml ] && cp -a data/PlayerData.xml before
    words="$arguments --data-dir data"
    [[ "$arguments" == *--data-dir* ]] && words=$arguments
    [ -d assets ] && words="$words --assets-dir assets"
    eval "set -- $words"
    run_row "$how" "$@"
    status=$?
    [ "$status" -eq 77 ] && { echo "unshare gives the row no mount namespace of its own"; exit 77; }
    [ "$status" -eq 90 ] && { echo "cannot mount the row's folder"; exit 77; }
    check_row "$name" "$expected" "$says" "$save"
  ) >"$row/verdict.txt" 2>&1
  case $? in
    0) passed=$((passed + 1)); printf 'ok    %s: %s\n' "$name" "$(grep -E '^(warning|error|lastline): ' "$row/err.txt")" ;;
    77)
      skipped=$((skipped + 1))
      why=$(tail -n 1 "$row/verdict.txt")
      printf 'SKIP  %s: %s\n' "$name" "$why"
      [ -n "${LASTLINE_SKIPPED_ROWS:-}" ] &&
        printf 'namespace\tcli.bad_input: %s\t%s\n' "$name" "$why" >>"$LASTLINE_SKIPPED_ROWS"
      ;;
    *) failed=$((failed + 1)); printf 'FAIL  %s: %s\n' "$name" "$(cat "$row/verdict.txt")" ;;
  esac
done <<<"$rows"
echo "bad input: $passed rows held, $failed failed, $skipped skipped"
[ "$failed" -eq 0 ]
