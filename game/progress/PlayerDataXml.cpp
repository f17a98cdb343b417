/*
 * Turns a PlayerData into the save's XML text and back. Serialize appends the elements in a fixed
 * order through the Put helpers. Parse checks the document and its root, then walks the elements
 * and looks each one up by name in a table that leads to the record's member, so their order does
 * not matter when reading. An element name has to be spelled alike in the writer and in the table,
 * because a name the table lacks is skipped without an error. The first value that cannot be read
 * stops the walk, and the whole record is then dropped.
 */
#include "game/progress/PlayerDataXml.h"

#include <cstdio>
#include <functional>
#include <optional>
#include <pugixml.hpp>
#include <string>

#include "engine/core/ParseNumber.h"
#include "engine/core/Quoted.h"

namespace game {
namespace {

constexpr const char* kRoot = "ThePlayerData";

// ---- writing ------------------------------------------------------------------------------

class StringWriter : public pugi::xml_writer {
public:
    explicit StringWriter(std::string& out) : out_(out) {}
    void write(const void* data, std::size_t size) override {
        // pugixml may hand over the text in several pieces, so each call appends.
        out_.append(static_cast<const char*>(data), size);
    }

private:
    std::string& out_;
};

void Put(pugi::xml_node parent, const char* name, std::string_view text) {
    // The copy into a std::string gives set the terminating zero that a string_view does not
    // promise.
    parent.append_child(name).text().set(std::string(text).c_str());
}
void Put(pugi::xml_node parent, const char* name, int value) {
    Put(parent, name, std::to_string(value));
}
void Put(pugi::xml_node parent, const char* name, bool value) {
    // The string_view casts matter: a plain "true" is a const char*, which converts to bool in
    // preference to string_view, so this overload would call itself without end.
    Put(parent, name, value ? std::string_view("true") : std::string_view("false"));
}
template <class E>
requires std::is_enum_v<E>
void Put(pugi::xml_node parent, const char* name, E value) {
    // Enums are saved by member name, not by number, so renaming a member makes older saves
    // unreadable.
    Put(parent, name, EnumName(value));
}

// Element names are the file's own spelling and differ from the fields in places: "bEquiped" holds
// bEquipped, and "iCurrentAmmoInMagazin" holds iCurrentAmmoInMagazine. Correcting one here would
// lose the value on reading, since WeaponFields looks for the same spelling.
void PutWeapon(pugi::xml_node item, const GunData::Saved& w) {
    Put(item, "eWeapon", w.eWeapon);
    Put(item, "eLevel", w.eLevel);
    Put(item, "bUnlocked", w.bUnlocked);
    Put(item, "bEquiped", w.bEquipped);
    Put(item, "iCurrentAmmo", w.iCurrentAmmo);
    Put(item, "iCurrentAmmoInMagazin", w.iCurrentAmmoInMagazine);
    Put(item, "bIsDefaultGun", w.bIsDefaultGun);
}

void PutDefense(pugi::xml_node item, const DefenseData::Saved& d) {
    Put(item, "eDefense", d.eDefense);
    Put(item, "eLevel", d.eLevel);
    Put(item, "bDefault", d.bDefault);
    Put(item, "bUnlocked", d.bUnlocked);
    Put(item, "bEquiped", d.bEquipped);
}

void PutUpgrade(pugi::xml_node item, const UpgradeData::Saved& u) {
    Put(item, "eUpgrade", u.eUpgrade);
    Put(item, "bEquiped", u.bEquipped);
}

void PutSupport(pugi::xml_node item, const SupportData::Saved& s) {
    Put(item, "_support", s.eSupport);
    Put(item, "iCurrentValue", s.iCurrentValue);
}

// The list's element is written even when the list is empty. Entries are dereferenced, so the list
// must hold no null pointer.
template <class State, class Fill>
void PutList(pugi::xml_node root, const char* name, const char* itemName,
             const std::vector<std::shared_ptr<State>>& list, Fill fill) {
    pugi::xml_node element = root.append_child(name);
    for (const auto& entry : list)
        fill(element.append_child(itemName), *entry);
}

// ---- reading ------------------------------------------------------------------------------

// Reads the elements of one record; the first value that cannot be read stops it.
class Reader {
public:
    explicit Reader(std::string* error) : error_(error) {}

    [[nodiscard]] bool ok() const { return ok_; }

    // Keeps the first failure: once ok_ is false, a later call leaves the message as it is. With a
    // null error_ the failure still counts, but no message is stored.
    bool Fail(const std::string& where, const std::string& what) {
        if (ok_ && error_) *error_ = where + ": " + what;
        ok_ = false;
        return false;
    }

    // The view points into the parsed document and is valid only as long as that lives. Trimming
    // lets a value stand on a line of its own inside its element.
    static std::string_view Text(pugi::xml_node node) {
        std::string_view text = node.child_value();
        while (!text.empty() && IsSpace(text.front()))
            text.remove_prefix(1);
        while (!text.empty() && IsSpace(text.back()))
            text.remove_suffix(1);
        return text;
    }

    void Read(pugi::xml_node node, const std::string& where, int& out) {
        std::string_view text = Text(node);
        std::optional<int> value = engine::ParseNumber<int>(text);
        if (!value) {
            Fail(where, engine::Quoted(text) + " is not a whole number");
            return;
        }
        // The field is assigned only after a successful parse; on failure it keeps what it had.
        out = *value;
    }

    void Read(pugi::xml_node node, const std::string& where, bool& out) {
        std::string_view text = Text(node);
        // Both spellings of an XML Schema boolean are taken, though Put writes only the words. The
        // comparison is exact, so "True" is refused.
        if (text == "true" || text == "1") {
            out = true;
        } else if (text == "false" || text == "0") {
            out = false;
        } else {
            Fail(where, engine::Quoted(text) + " is not true or false");
        }
    }

    template <class E>
    requires std::is_enum_v<E>
    void Read(pugi::xml_node node, const std::string& where, E& out) {
        std::string_view text = Text(node);
        if (std::optional<E> value = EnumFromName<E>(text)) {
            out = *value;
            return;
        }
        Fail(where,
             engine::Quoted(text) + " is not a " + std::string(EnumTypeName<E>()) + " member");
    }

private:
    static bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

    std::string* error_;
    bool ok_ = true;
};

// Each field of a record by its element name; elements the game does not know are skipped.
template <class Record>
using FieldTable = std::vector<std::pair<
    std::string_view, std::function<void(Reader&, pugi::xml_node, const std::string&, Record&)>>>;

// Makes one table row from a member pointer. The member's type picks the Read overload at compile
// time, so a new int, bool or enum field needs just a row here and a Put in the writer.
template <class Record, class Field>
auto FieldOf(std::string_view name, Field Record::*member) {
    return std::make_pair(
        name, std::function<void(Reader&, pugi::xml_node, const std::string&, Record&)>(
                  [member](Reader& r, pugi::xml_node n, const std::string& w, Record& record) {
                      r.Read(n, w, record.*member);
                  }));
}

template <class Record>
void ReadFields(Reader& reader, pugi::xml_node parent, const std::string& where,
                const FieldTable<Record>& table, Record& record) {
    // Asking ok() before each child ends the walk at the first failure, in nested lists as well,
    // since they share the one Reader. A plain field that appears twice takes its last value,
    // while a repeated list element adds to the same list.
    for (pugi::xml_node child = parent.first_child(); child && reader.ok();
         child = child.next_sibling()) {
        if (child.type() != pugi::node_element) continue;
        for (const auto& [name, read] : table) {
            // The path grows with each level, so an error can name its exact place, such as
            // ThePlayerData/LIST_WEAPON/WeData[0]/iCurrentAmmo.
            if (name == child.name()) read(reader, child, where + "/" + child.name(), record);
        }
    }
}

const FieldTable<GunData::Saved>& WeaponFields() {
    using W = GunData::Saved;
    // Built on the first call and shared by all later ones, as are the other field tables.
    static const FieldTable<W> table = {
        FieldOf("eWeapon", &W::eWeapon),
        FieldOf("eLevel", &W::eLevel),
        FieldOf("bUnlocked", &W::bUnlocked),
        FieldOf("bEquiped", &W::bEquipped),
        FieldOf("iCurrentAmmo", &W::iCurrentAmmo),
        FieldOf("iCurrentAmmoInMagazin", &W::iCurrentAmmoInMagazine),
        FieldOf("bIsDefaultGun", &W::bIsDefaultGun),
    };
    return table;
}

const FieldTable<DefenseData::Saved>& DefenseFields() {
    using D = DefenseData::Saved;
    static const FieldTable<D> table = {
        FieldOf("eDefense", &D::eDefense),  FieldOf("eLevel", &D::eLevel),
        FieldOf("bDefault", &D::bDefault),  FieldOf("bUnlocked", &D::bUnlocked),
        FieldOf("bEquiped", &D::bEquipped),
    };
    return table;
}

const FieldTable<UpgradeData::Saved>& UpgradeFields() {
    using U = UpgradeData::Saved;
    static const FieldTable<U> table = {
        FieldOf("eUpgrade", &U::eUpgrade),
        FieldOf("bEquiped", &U::bEquipped),
    };
    return table;
}

const FieldTable<SupportData::Saved>& SupportFields() {
    using S = SupportData::Saved;
    static const FieldTable<S> table = {
        FieldOf("_support", &S::eSupport),
        FieldOf("iCurrentValue", &S::iCurrentValue),
    };
    return table;
}

template <class State>
void ReadList(Reader& reader, pugi::xml_node list, const std::string& where, const char* itemName,
              const FieldTable<State>& fields, std::vector<std::shared_ptr<State>>& out) {
    int index = 0;
    for (pugi::xml_node item = list.child(itemName); item && reader.ok();
         item = item.next_sibling(itemName)) {
        // Every item starts from the defaults of its type, so elements missing from it keep those
        // values.
        auto state = std::make_shared<State>();
        ReadFields(reader, item, where + "/" + itemName + "[" + std::to_string(index++) + "]",
                   fields, *state);
        // An item whose reading failed is added too, which does no harm because Parse then returns
        // no record at all.
        out.push_back(std::move(state));
    }
}

// An entry's position is its level index: the fourth <int> belongs to level index 3. Values are
// taken as they stand, with no check of their range.
void ReadStars(Reader& reader, pugi::xml_node list, std::vector<int>& out) {
    int index = 0;
    for (pugi::xml_node item = list.child("int"); item && reader.ok();
         item = item.next_sibling("int")) {
        int stars = 0;
        reader.Read(item, "LIST_STAR/int[" + std::to_string(index++) + "]", stars);
        out.push_back(stars);
    }
}

// Plain fields get their rows from FieldOf. Each list has a lambda that passes the nested element
// on to ReadStars or ReadList, with the item name that Serialize writes.
const FieldTable<PlayerData>& PlayerFields() {
    using P = PlayerData;
    static const FieldTable<P> table = {
        FieldOf("CURRENT_DIFFICUFT", &P::CURRENT_DIFFICULTY),
        FieldOf("bFirstGame", &P::bFirstGame),
        FieldOf("iCurrentLevel", &P::iCurrentLevel),
        FieldOf("iGem", &P::iGem),
        {"LIST_STAR", [](Reader& r, pugi::xml_node n, const std::string&,
                         P& p) { ReadStars(r, n, p.LIST_STAR); }},
        {"LIST_WEAPON", [](Reader& r, pugi::xml_node n, const std::string& w,
                           P& p) { ReadList(r, n, w, "WeData", WeaponFields(), p.LIST_WEAPON); }},
        {"LIST_DEFENSE",
         [](Reader& r, pugi::xml_node n, const std::string& w, P& p) {
             ReadList(r, n, w, "DeData", DefenseFields(), p.LIST_DEFENSE);
         }},
        {"LIST_UPGRADE",
         [](Reader& r, pugi::xml_node n, const std::string& w, P& p) {
             // The item name is "Updata" with a small d, unlike "WeData", "DeData" and "SuData";
             // the lookup is case-sensitive.
             ReadList(r, n, w, "Updata", UpgradeFields(), p.LIST_UPGRADE);
         }},
        {"LIST_SUPPORT",
         [](Reader& r, pugi::xml_node n, const std::string& w, P& p) {
             ReadList(r, n, w, "SuData", SupportFields(), p.LIST_SUPPORT);
         }},
        FieldOf("iCurrentDay", &P::iCurrentDay),
        FieldOf("iCheckInDay", &P::iCheckInDay),
        FieldOf("iCheckInMonth", &P::iCheckInMonth),
        FieldOf("iCheckInYear", &P::iCheckInYear),
    };
    return table;
}

}  // namespace

std::string PlayerDataXml::Serialize(const PlayerData& data) {
    pugi::xml_document document;
    // The declaration is appended before the root, as XML wants it first. Its encoding has to
    // agree with the one passed to save below.
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    pugi::xml_node root = document.append_child(kRoot);
    // Parse looks at the root's name and children, not its attributes, so a document without these
    // two still reads.
    root.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
    root.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";

    Put(root, "CURRENT_DIFFICUFT", data.CURRENT_DIFFICULTY);
    Put(root, "bFirstGame", data.bFirstGame);
    Put(root, "iCurrentLevel", data.iCurrentLevel);
    Put(root, "iGem", data.iGem);
    pugi::xml_node stars = root.append_child("LIST_STAR");
    for (int star : data.LIST_STAR)
        Put(stars, "int", star);
    PutList(root, "LIST_WEAPON", "WeData", data.LIST_WEAPON, PutWeapon);
    PutList(root, "LIST_DEFENSE", "DeData", data.LIST_DEFENSE, PutDefense);
    PutList(root, "LIST_UPGRADE", "Updata", data.LIST_UPGRADE, PutUpgrade);
    PutList(root, "LIST_SUPPORT", "SuData", data.LIST_SUPPORT, PutSupport);
    Put(root, "iCurrentDay", data.iCurrentDay);
    Put(root, "iCheckInDay", data.iCheckInDay);
    Put(root, "iCheckInMonth", data.iCheckInMonth);
    Put(root, "iCheckInYear", data.iCheckInYear);

    std::string text;
    StringWriter writer(text);
    document.save(writer, "  ", pugi::format_default, pugi::encoding_utf8);
    return text;
}

std::optional<PlayerData> PlayerDataXml::Parse(std::string_view document, std::string* error) {
    pugi::xml_document xml;
    pugi::xml_parse_result parsed =
        xml.load_buffer(document.data(), document.size(), pugi::parse_default, pugi::encoding_auto);
    if (!parsed) {
        if (error) {
            *error = "not an XML document (" + std::string(parsed.description()) + " at byte " +
                     std::to_string(parsed.offset) + ")";
        }
        return std::nullopt;
    }
    pugi::xml_node root = xml.document_element();
    if (!root) {
        if (error) *error = "the document has no root element";
        return std::nullopt;
    }
    // Wrapped in a string_view so that the characters are compared and not the two pointers.
    if (std::string_view(root.name()) != kRoot) {
        if (error) {
            *error = "the root element is <" + std::string(root.name()) + ">, not <" + kRoot + ">";
        }
        return std::nullopt;
    }
    // Starts from the class's defaults, so a document without iGem gives 200 gems and one without
    // iCurrentDay gives -1.
    PlayerData data;
    Reader reader(error);
    ReadFields(reader, root, kRoot, PlayerFields(), data);
    // The reader has already put its message in *error, and a partly filled record must not pass
    // for a whole save.
    if (!reader.ok()) return std::nullopt;
    return data;
}

}  // namespace game
