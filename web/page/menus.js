// The menu bar as HTML: the desktop's two menus with their captions, access keys, check marks and
// disabled items. Alt with an access key opens a menu, F10 or Alt alone reaches the bar; arrows,
// Home, End, Enter, Space, Escape and the items' access keys work as in a desktop menu.

export class Menus {
  constructor(bar, onCommand) {
    this.bar = bar;
    this.onCommand = onCommand;
    this.menus = [...bar.querySelectorAll(".menu")].map((el) => ({
      button: el.querySelector("button"),
      list: el.querySelector("ul"),
    }));
    this.items = new Map();
    for (const li of bar.querySelectorAll("li[data-item]")) this.items.set(Number(li.dataset.item), li);
    this.open = -1;
    this.listen();
  }

  // The enabled and checked states as the game has them.
  sync(item, enabled, checked) {
    const li = this.items.get(item);
    if (!li) return;
    li.setAttribute("aria-disabled", String(!enabled));
    if (li.getAttribute("role") === "menuitemcheckbox" || checked)
      li.setAttribute("aria-checked", String(checked));
    else li.removeAttribute("aria-checked");
  }

  isOpen() {
    return this.open >= 0;
  }

  show(index, focusFirst) {
    this.hide(false);
    const m = this.menus[index];
    this.open = index;
    m.button.setAttribute("aria-expanded", "true");
    m.list.hidden = false;
    if (focusFirst) this.entries(index)[0]?.focus();
    else m.button.focus();
  }

  hide(returnFocus = true) {
    if (this.open < 0) return;
    const m = this.menus[this.open];
    m.button.setAttribute("aria-expanded", "false");
    m.list.hidden = true;
    this.open = -1;
    if (returnFocus) this.onClose?.();
  }

  entries(index) {
    return [...this.menus[index].list.querySelectorAll("li[data-item]")];
  }

  choose(li) {
    this.hide();
    // A disabled item does nothing, as in the desktop's menu.
    if (li.getAttribute("aria-disabled") === "true") return;
    this.onCommand(Number(li.dataset.item));
  }

  listen() {
    this.menus.forEach((m, i) => {
      m.button.addEventListener("mousedown", (e) => {
        e.preventDefault();
        if (this.open === i) this.hide();
        else this.show(i, false);
      });
      m.button.addEventListener("click", (e) => {
        // A click from the keyboard (Enter, Space on the focused caption) opens the menu.
        if (e.detail === 0 && this.open !== i) this.show(i, true);
      });
      // Moving along the bar switches menus with a mouse; a finger's tap is no move along it.
      m.button.addEventListener("pointerenter", (e) => {
        if (e.pointerType === "mouse" && this.open >= 0 && this.open !== i) this.show(i, false);
      });
      m.list.addEventListener("click", (e) => {
        const li = e.target.closest("li[data-item]");
        if (li) this.choose(li);
      });
      m.list.addEventListener("mousemove", (e) => e.target.closest("li[data-item]")?.focus());
    });
    document.addEventListener("mousedown", (e) => {
      if (this.open >= 0 && !this.bar.contains(e.target)) this.hide();
    });
    this.bar.addEventListener("keydown", (e) => this.key(e));
  }

  // Alt+letter anywhere on the page opens the menu of that access key.
  accessKey(e) {
    if (!e.altKey || e.ctrlKey || e.metaKey) return false;
    const i = this.menus.findIndex((m) => m.button.dataset.key === e.key.toLowerCase());
    if (i < 0) return false;
    this.show(i, true);
    return true;
  }

  key(e) {
    if (this.open < 0) {
      if (e.key === "ArrowDown" || e.key === "Enter" || e.key === " ") {
        const i = this.menus.findIndex((m) => m.button === document.activeElement);
        if (i >= 0) {
          e.preventDefault();
          this.show(i, true);
        }
      }
      if (e.key === "Escape") this.onClose?.();
      return;
    }
    const entries = this.entries(this.open);
    const at = entries.indexOf(document.activeElement);
    const step = (d) => entries[(at + d + entries.length) % entries.length].focus();
    const handled = {
      ArrowDown: () => step(1),
      ArrowUp: () => step(at < 0 ? 0 : -1),
      Home: () => entries[0].focus(),
      End: () => entries[entries.length - 1].focus(),
      ArrowRight: () => this.show((this.open + 1) % this.menus.length, true),
      ArrowLeft: () => this.show((this.open + this.menus.length - 1) % this.menus.length, true),
      Escape: () => this.hide(),
      Enter: () => at >= 0 && this.choose(entries[at]),
      " ": () => at >= 0 && this.choose(entries[at]),
    }[e.key];
    e.preventDefault();
    e.stopPropagation();
    if (handled) {
      handled();
      return;
    }
    const li = entries.find((x) => x.dataset.key === e.key.toLowerCase());
    if (li) this.choose(li);
  }
}
