import type { ReactNode } from "react";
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

export function Tabs({ items, active, onChange, idPrefix }: TabsProps) {
  return (
    <ul className="nav nav-tabs" role="tablist">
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

export type TabPanelProps = { idPrefix: string; active: string; children?: ReactNode };

export function TabPanel({ idPrefix, active, children }: TabPanelProps) {
  return (
    <div
      className="card"
      id={`${idPrefix}-panel`}
      role="tabpanel"
      aria-labelledby={`${idPrefix}-tab-${active}`}
    >
      <div className="card-body">{children}</div>
    </div>
  );
}
