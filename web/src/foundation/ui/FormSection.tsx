import { useState, type ReactNode } from "react";
import { classNames } from "./Button";

export type FormSectionProps = {
  title?: ReactNode;
  first?: boolean;
  collapsible?: boolean;
  summary?: ReactNode;
  forceOpen?: boolean;
  tile?: boolean;
  children?: ReactNode;
};

/** A titled group of fields; a collapsible one starts closed and renders its content only while open. */
export function FormSection({
  title,
  first,
  collapsible,
  summary,
  forceOpen,
  tile,
  children,
}: FormSectionProps) {
  const [opened, setOpened] = useState(false);
  const open = !collapsible || opened || forceOpen === true;
  const container = tile
    ? "qv-form-tile"
    : first
      ? "qv-form-section"
      : "qv-form-section border-top pt-3 mt-3";
  return (
    <section className={container}>
      {collapsible ? (
        <button
          type="button"
          className="qv-form-section-toggle"
          aria-expanded={open}
          onClick={() => setOpened((value) => !value)}
        >
          <i
            className={classNames("fas", open ? "fa-chevron-down" : "fa-chevron-right")}
            aria-hidden="true"
          />
          <span className="qv-eyebrow">{title}</span>
          {!open && summary !== undefined && <span className="qv-form-section-summary">{summary}</span>}
        </button>
      ) : (
        title !== undefined && <div className="qv-eyebrow mb-2">{title}</div>
      )}
      {open && children}
    </section>
  );
}
