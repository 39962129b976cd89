// The walk over a hand-made list: from the element after the sentinel along the next links,
// so that `for (cCon* c : *CA)` visits the elements in the order they were appended.
#ifndef CORVANE_MODEL_LIST_WALK_H
#define CORVANE_MODEL_LIST_WALK_H

template <typename Node>
class ListWalk {
 public:
  explicit ListWalk(Node* node) : node_(node) {}
  Node* operator*() const { return node_; }
  ListWalk& operator++() {
    node_ = node_->next;
    return *this;
  }
  bool operator!=(const ListWalk& other) const { return node_ != other.node_; }

 private:
  Node* node_;
};

#endif
