"""A player's save as `lastline save export` writes it and `lastline save import` reads it."""

import subprocess
import xml.etree.ElementTree as ElementTree


class Save:
    def __init__(self, text):
        self.root = ElementTree.fromstring(text)

    @classmethod
    def export(cls, program, data_dir):
        out = subprocess.run([program, "save", "export", "--data-dir", data_dir],
                             check=True, capture_output=True, text=True).stdout
        return cls(out)

    def write_and_import(self, program, data_dir, path):
        ElementTree.ElementTree(self.root).write(path, encoding="utf-8", xml_declaration=True)
        subprocess.run([program, "save", "import", path, "--data-dir", data_dir],
                       check=True, capture_output=True, text=True)

    # ---- the fields -----------------------------------------------------------------------

    @property
    def gems(self):
        return int(self.root.findtext("iGem"))

    @gems.setter
    def gems(self, value):
        self.root.find("iGem").text = str(value)

    @property
    def stars(self):
        return [int(e.text) for e in self.root.find("LIST_STAR")]

    def levels_won(self):
        """The game's total player level: levels completed at least once."""
        return len(self.stars)

    def total_stars(self):
        return sum(s for s in self.stars if s >= 1)

    def guns(self):
        return [Entry(e) for e in self.root.find("LIST_WEAPON")]

    def gun(self, weapon):
        return self._entry("LIST_WEAPON", "eWeapon", weapon)

    def defenses(self):
        return [Entry(e) for e in self.root.find("LIST_DEFENSE")]

    def support(self, kind):
        return self._entry("LIST_SUPPORT", "_support", kind)

    def upgrade(self, kind):
        return self._entry("LIST_UPGRADE", "eUpgrade", kind)

    def upgrades_on(self):
        return {e.text("eUpgrade") for e in map(Entry, self.root.find("LIST_UPGRADE"))
                if e.flag("bEquiped")}

    def _entry(self, listing, key, value):
        for element in self.root.find(listing):
            if element.findtext(key) == value:
                return Entry(element)
        raise KeyError(f"the save has no {listing} entry {value}")


class Entry:
    """One record's saved state (WeData, DeData, SuData, Updata)."""

    def __init__(self, element):
        self.element = element

    def text(self, name):
        return self.element.findtext(name)

    def number(self, name):
        return int(self.element.findtext(name))

    def flag(self, name):
        return self.element.findtext(name) == "true"

    def set(self, name, value):
        if isinstance(value, bool):
            value = "true" if value else "false"
        self.element.find(name).text = str(value)
