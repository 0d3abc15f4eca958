#pragma once
/// A cable opened into the wires it is made of.

#include <cstddef>
#include <cstdint>
#include <vector>

class CIndexString;
class CMaterialList;

/// The wires of a cable: a plain cable is its own wire; a composite cable
/// (one with links) is the wires of its components in link order, each as
/// often as it is linked, and a component that is itself a composite (an
/// older or hand-edited catalogue links one so) is opened the same way in
/// its place.  Components are looked up in the catalogue the cable comes
/// from.
///
/// What cannot be opened stands as a null wire, so that a view of one row
/// per wire keeps its row, and is told by its number: a component the
/// catalogue lacks, a composite that links back to one being opened (a
/// loop: it would never end), and a composite nested more than
/// `kMaxDepth` deep.  A cable of more than `kMaxWires` wires (a catalogue
/// so built would give more wires than any run has) is cut after its
/// `kMaxWires`th wire: each wire before the cut counts.
class CableWires {
 public:
  /// Composites inside composites, more than any real cable needs.
  static constexpr int kMaxDepth = 16;
  /// Wires of one cable, more than any real cable has.
  static constexpr std::size_t kMaxWires = 65535;

  CableWires(const CIndexString& cable, const CMaterialList& cables);

  /// The wires in order; null where a component could not be opened.
  const std::vector<const CIndexString*>& Wires() const { return wires_; }
  /// Whether the cable is a composite (it has a non-zero link).
  bool Composite() const { return composite_; }

  /// Component numbers that the catalogue lacks, each once, in the order
  /// met.
  std::vector<std::uint16_t> unlisted;
  /// Composites that link back to a composite being opened (themselves
  /// included), each once: the link that closes the loop is left out.
  std::vector<std::uint16_t> looped;
  /// Composites nested too deep, each once: left out.
  std::vector<std::uint16_t> tooDeep;
  /// Whether the wires past the first `kMaxWires` were left out.
  bool Cut() const { return cut_; }

 private:
  void Open(const CIndexString& composite, const CMaterialList& cables, std::vector<std::uint16_t>& path);

  std::vector<const CIndexString*> wires_;
  bool composite_ = false;
  /// A link was met past the most wires.
  bool cut_ = false;
};
