import "./palette.css";
import { useQueries } from "@tanstack/react-query";
import { useNavigate } from "@tanstack/react-router";
import { useEffect, useMemo, useRef, useState, type KeyboardEvent } from "react";
import { createPortal } from "react-dom";
import { useTranslation } from "react-i18next";
import { useTaxTerm } from "../../format/taxTerm";
import { useMenus } from "../../navigation/menuRegistry";
import { useFocusTrap } from "../../ui/useFocusTrap";
import { useCompanyNavSettings } from "../useCompanyNavSettings";
import { useModules } from "../useModules";
import { buildPaletteEntries, rankPaletteEntries, type PaletteEntry } from "./paletteEntries";
import { openCommandPaletteEvent } from "./paletteEvents";
import { paletteSearchQuery } from "./paletteSearchQuery";
import { paletteSearches } from "./paletteSearches";

type Group = { title: string; entries: PaletteEntry[] };

const searchDelayMs = 160;

/** Ctrl+K (Cmd+K) search over the menus and the company's accounts, products and documents. */
export function CommandPalette() {
  const { t } = useTranslation();
  const navigate = useNavigate();
  const { isEnabled } = useModules();
  const { isSettingOn } = useCompanyNavSettings();
  const { regime } = useTaxTerm();
  const [open, setOpen] = useState(false);
  const [typed, setTyped] = useState("");
  const [term, setTerm] = useState("");
  const [active, setActive] = useState(0);
  const inputRef = useRef<HTMLInputElement>(null);
  const dialogRef = useRef<HTMLDivElement>(null);
  const listRef = useRef<HTMLDivElement>(null);
  useFocusTrap(dialogRef, open);

  const reset = () => {
    setTyped("");
    setTerm("");
    setActive(0);
  };

  useEffect(() => {
    const onKey = (event: globalThis.KeyboardEvent) => {
      if ((event.ctrlKey || event.metaKey) && (event.key === "k" || event.key === "K")) {
        event.preventDefault();
        setOpen((wasOpen) => {
          if (!wasOpen) reset();
          return !wasOpen;
        });
      }
    };
    const onOpen = () =>
      setOpen((wasOpen) => {
        if (!wasOpen) reset();
        return true;
      });
    window.addEventListener("keydown", onKey);
    window.addEventListener(openCommandPaletteEvent, onOpen);
    return () => {
      window.removeEventListener("keydown", onKey);
      window.removeEventListener(openCommandPaletteEvent, onOpen);
    };
  }, []);

  useEffect(() => {
    if (!open) return;
    const timer = window.setTimeout(() => inputRef.current?.focus(), 0);
    return () => window.clearTimeout(timer);
  }, [open]);

  useEffect(() => {
    const timer = window.setTimeout(() => setTerm(typed.trim()), searchDelayMs);
    return () => window.clearTimeout(timer);
  }, [typed]);

  const { top } = useMenus();
  const menuEntries = useMemo(
    () => buildPaletteEntries(isEnabled, isSettingOn, regime, top),
    [isEnabled, isSettingOn, regime, top],
  );
  const searches = paletteSearches();
  const answers = useQueries({ queries: searches.map((search) => paletteSearchQuery(search, term, open)) });

  const groups: Group[] = [
    {
      title: typed.trim() === "" ? "Quick actions" : "Navigate",
      entries: rankPaletteEntries(menuEntries, typed),
    },
    ...searches.map((search, index) => ({
      title: t(search.title.key, { defaultValue: search.title.defaultValue }),
      entries: search.toEntries(answers[index]?.data ?? []),
    })),
  ].filter((group) => group.entries.length > 0);
  const flat = groups.flatMap((group) => group.entries);
  const activeIndex = Math.min(active, Math.max(flat.length - 1, 0));
  const searching = term.length >= 2 && answers.some((answer) => answer.isFetching);

  useEffect(() => {
    if (!open) return;
    const entry = listRef.current?.querySelector<HTMLElement>(`#qv-cmd-${activeIndex}`);
    entry?.scrollIntoView({ block: "nearest" });
    // With the focus on an entry rather than in the box, the focus follows the active entry.
    if (entry && listRef.current?.contains(document.activeElement)) entry.focus();
  }, [activeIndex, open]);

  const run = (entry: PaletteEntry) => {
    setOpen(false);
    if (entry.to) {
      void navigate({ to: entry.to, params: entry.params ?? {}, search: entry.search ?? {} });
    } else if (entry.href) {
      window.location.assign(entry.href);
    }
  };

  // The keys work wherever the focus is inside the dialog: in the box or on an entry.
  const onKeyDown = (event: KeyboardEvent<HTMLDivElement>) => {
    if (event.key === "ArrowDown") {
      event.preventDefault();
      setActive(Math.min(activeIndex + 1, Math.max(flat.length - 1, 0)));
    } else if (event.key === "ArrowUp") {
      event.preventDefault();
      setActive(Math.max(activeIndex - 1, 0));
    } else if (event.key === "Enter") {
      event.preventDefault();
      const entry = flat[activeIndex];
      if (entry) run(entry);
    } else if (event.key === "Escape") {
      event.preventDefault();
      setOpen(false);
    }
  };

  if (!open) return null;
  let index = -1;
  return createPortal(
    <div
      className="qv-cmdk-overlay"
      onMouseDown={(event) => {
        if (event.target === event.currentTarget) setOpen(false);
      }}
    >
      <div
        ref={dialogRef}
        className="qv-cmdk"
        role="dialog"
        aria-modal="true"
        aria-label={t("label.command_palette", { defaultValue: "Command palette" })}
        onKeyDown={onKeyDown}
      >
        <div className="qv-cmdk-search">
          <i className="fa-solid fa-magnifying-glass" aria-hidden="true" />
          <input
            ref={inputRef}
            className="qv-cmdk-input"
            placeholder={t("label.search_or_jump_to", { defaultValue: "Search or jump to…" })}
            role="combobox"
            aria-expanded="true"
            aria-controls="qv-cmdk-list"
            aria-activedescendant={flat.length > 0 ? `qv-cmd-${activeIndex}` : undefined}
            autoComplete="off"
            spellCheck={false}
            value={typed}
            onChange={(event) => {
              setTyped(event.target.value);
              setActive(0);
            }}
          />
          <kbd>{t("label.esc", { defaultValue: "Esc" })}</kbd>
        </div>
        <div className="qv-cmdk-list" id="qv-cmdk-list" role="listbox" ref={listRef}>
          {flat.length === 0 ? (
            <div className="qv-cmdk-empty">{searching ? "Searching…" : "No matches."}</div>
          ) : (
            groups.map((group) => (
              <div className="qv-cmdk-group" key={group.title} role="presentation">
                <div className="qv-cmdk-heading">{group.title}</div>
                {group.entries.map((entry) => {
                  index += 1;
                  const position = index;
                  const selected = position === activeIndex;
                  return (
                    <button
                      type="button"
                      key={entry.id}
                      id={`qv-cmd-${position}`}
                      className="qv-cmdk-item"
                      role="option"
                      aria-selected={selected}
                      data-active={selected || undefined}
                      onMouseMove={() => setActive(position)}
                      onFocus={() => setActive(position)}
                      onClick={() => run(entry)}
                    >
                      <i className={`fa-solid fa-fw ${entry.icon}`} aria-hidden="true" />
                      <span className="qv-cmdk-label">{entry.label}</span>
                      {entry.hint && <span className="qv-cmdk-hint">{entry.hint}</span>}
                    </button>
                  );
                })}
              </div>
            ))
          )}
        </div>
        <div className="qv-cmdk-footer">
          <kbd>↑</kbd>
          <kbd>↓</kbd> navigate <kbd>↵</kbd> open <kbd>esc</kbd> close
        </div>
      </div>
    </div>,
    document.body,
  );
}
