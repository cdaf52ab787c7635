import type { KeyboardEvent, ReactNode } from "react";
import { classNames } from "./Button";

export type TabItem = {
  key: string;
  label: ReactNode;
  icon?: ReactNode;
  badge?: number;
  badgeTone?: "warning" | "neutral";
  startsGroup?: boolean;
};

export type TabsProps = {
  items: TabItem[];
  active: string;
  onChange: (key: string) => void;
  idPrefix: string;
};

/** The key of the tab an arrow, Home or End key moves to, or null for any other key. */
export function tabKeyAfter(keys: readonly string[], current: string, key: string): string | null {
  const at = Math.max(0, keys.indexOf(current));
  if (key === "ArrowRight") return keys[(at + 1) % keys.length] ?? null;
  if (key === "ArrowLeft") return keys[(at - 1 + keys.length) % keys.length] ?? null;
  if (key === "Home") return keys[0] ?? null;
  if (key === "End") return keys[keys.length - 1] ?? null;
  return null;
}

export function Tabs({ items, active, onChange, idPrefix }: TabsProps) {
  const onKeyDown = (event: KeyboardEvent<HTMLUListElement>) => {
    const next = tabKeyAfter(
      items.map((item) => item.key),
      active,
      event.key,
    );
    if (next === null) return;
    event.preventDefault();
    onChange(next);
    // The chosen tab takes the focus once it is drawn as the active one.
    const list = event.currentTarget;
    requestAnimationFrame(() =>
      list.querySelector<HTMLElement>(`#${CSS.escape(`${idPrefix}-tab-${next}`)}`)?.focus(),
    );
  };
  return (
    <ul className="nav nav-tabs" role="tablist" onKeyDown={onKeyDown}>
      {items.map((item) => {
        const isActive = item.key === active;
        const warn = item.badgeTone === "warning" && (item.badge ?? 0) > 0;
        return (
          <li
            key={item.key}
            className={classNames("nav-item", item.startsGroup && "qv-tab-group-start")}
            role="presentation"
          >
            <button
              type="button"
              role="tab"
              id={`${idPrefix}-tab-${item.key}`}
              aria-controls={`${idPrefix}-panel`}
              aria-selected={isActive}
              tabIndex={isActive ? 0 : -1}
              className={classNames("nav-link", isActive && "active fw-semibold")}
              onClick={() => onChange(item.key)}
            >
              {item.icon}
              {item.label}
              {item.badge !== undefined && (
                <span
                  className={classNames(
                    "badge rounded-pill ms-1",
                    warn ? "text-bg-warning" : "text-bg-secondary",
                  )}
                >
                  {item.badge}
                </span>
              )}
            </button>
          </li>
        );
      })}
    </ul>
  );
}

/**
 * The panel the tabs of `idPrefix` control: a card, or with `framed` false a plain block
 * (`className` for its spacing). Every page that shows `Tabs` puts its content in one, so
 * that the tabs name a panel that is there.
 */
export type TabPanelProps = {
  idPrefix: string;
  active: string;
  framed?: boolean;
  className?: string;
  children?: ReactNode;
};

export function TabPanel({ idPrefix, active, framed = true, className, children }: TabPanelProps) {
  return (
    <div
      className={classNames(framed && "card", className)}
      id={`${idPrefix}-panel`}
      role="tabpanel"
      aria-labelledby={`${idPrefix}-tab-${active}`}
    >
      {framed ? <div className="card-body">{children}</div> : children}
    </div>
  );
}
