import "./recordHeader.css";
import { Link, useRouterState } from "@tanstack/react-router";
import { useMemo, type ReactNode } from "react";
import { createPortal } from "react-dom";
import { useTranslation } from "react-i18next";
import { resolvePageTitle } from "./pageTitle";
import { useHeaderEnd, usePageTitle, usePageTitleLabel } from "./PageTitleContext";

export type RecordHeaderBack = {
  to: string;
  params?: Record<string, string>;
  search?: Record<string, unknown>;
};

export type RecordHeaderProps = {
  back: RecordHeaderBack;
  /** The page's kind; absent: the title derived from the path; null: no label at all. */
  label?: string | null;
  recordName?: string;
  badges?: ReactNode;
  actions?: ReactNode;
};

/** True when the label says nothing the title does not (letter case and outer blanks ignored). */
export function labelMatchesTitle(label: string | null, title: string): boolean {
  return label !== null && label.trim().toLowerCase() === title.trim().toLowerCase();
}

/**
 * The header of a record's detail, edit or create page. Inside the shell's header
 * it fills the header's end slot; elsewhere it draws its own bar.
 */
export function RecordHeader({ back, label, recordName, badges, actions }: RecordHeaderProps) {
  const { t, i18n } = useTranslation();
  const path = useRouterState({ select: (state) => state.location.pathname });
  const pathTitle = useMemo(
    () => resolvePageTitle(path).pageTitle,
    // The derived title is translated, so a language change derives it again.
    // eslint-disable-next-line react-hooks/exhaustive-deps
    [path, i18n.language],
  );
  const shownLabel = label === undefined ? pathTitle : label;
  const name = recordName !== undefined && recordName.trim() !== "" ? recordName : null;
  const title = name ?? pathTitle;
  const slot = useHeaderEnd();
  usePageTitle(name);
  usePageTitleLabel(slot && shownLabel !== null && !labelMatchesTitle(shownLabel, title) ? shownLabel : null);
  const backText = t("label.back", { defaultValue: "Back" });

  if (slot) {
    return createPortal(
      <>
        {badges}
        <Link
          to={back.to}
          params={back.params as never}
          search={back.search as never}
          activeOptions={{ exact: true }}
          className="btn btn-secondary"
        >
          <i className="fas fa-arrow-left me-1" aria-hidden="true" />
          {backText}
        </Link>
        {actions}
      </>,
      slot,
    );
  }
  return (
    <div className="qv-edit-bar">
      <div className="qv-edit-bar-start">
        <Link
          to={back.to}
          params={back.params as never}
          search={back.search as never}
          className="btn btn-outline-secondary qv-edit-bar-back"
          title={backText}
          aria-label={backText}
        >
          <i className="fas fa-arrow-left" aria-hidden="true" />
        </Link>
        {shownLabel !== null && <span className="qv-edit-bar-label">{shownLabel}</span>}
        {badges}
      </div>
      {actions !== undefined && actions !== null && <div className="qv-edit-bar-actions">{actions}</div>}
    </div>
  );
}
