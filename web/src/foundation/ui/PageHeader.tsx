import { Link } from "@tanstack/react-router";
import { Fragment, type ReactNode } from "react";
import { useTranslation } from "react-i18next";
import { useOwnBreadcrumbs } from "../navigation/PageTitleContext";
import { classNames } from "./Button";

export type Crumb = { label: ReactNode; to?: string };

export type BreadcrumbsProps = { crumbs: Crumb[] };

/** Nothing for fewer than two crumbs; else links with chevrons, the last one the current page. */
export function Breadcrumbs({ crumbs }: BreadcrumbsProps) {
  const { t } = useTranslation();
  if (crumbs.length < 2) return null;
  return (
    <nav className="app-breadcrumbs" aria-label={t("label.breadcrumb", { defaultValue: "Breadcrumb" })}>
      <ol>
        {crumbs.map((crumb, index) => {
          const last = index === crumbs.length - 1;
          return (
            <Fragment key={index}>
              <li className={classNames(last && "current")} aria-current={last ? "page" : undefined}>
                {!last && crumb.to !== undefined ? <Link to={crumb.to}>{crumb.label}</Link> : crumb.label}
              </li>
              {!last && (
                <li className="app-breadcrumb-sep" aria-hidden="true">
                  <i className="fas fa-chevron-right" />
                </li>
              )}
            </Fragment>
          );
        })}
      </ol>
    </nav>
  );
}

export type PageHeaderProps = {
  title: ReactNode;
  subtitle?: ReactNode;
  crumbs?: Crumb[];
  actions?: ReactNode;
  eyebrow?: ReactNode;
  className?: string;
};

/** The title row of a page with its breadcrumbs, subtitle and actions. */
export function PageHeader({ title, subtitle, crumbs, actions, eyebrow, className }: PageHeaderProps) {
  // A header that shows the breadcrumbs itself takes them over from the global header.
  useOwnBreadcrumbs(crumbs !== undefined && crumbs.length > 0);
  return (
    <header className={classNames("app-page-header", className)}>
      <div className="app-page-header-row">
        <div className="app-page-header-titles">
          {eyebrow !== undefined && <div className="qv-eyebrow">{eyebrow}</div>}
          <h1 className="app-page-header-title">{title}</h1>
          {crumbs && <Breadcrumbs crumbs={crumbs} />}
          {subtitle !== undefined && <div className="app-page-header-subtitle">{subtitle}</div>}
        </div>
        {actions !== undefined && <div className="app-page-header-actions">{actions}</div>}
      </div>
    </header>
  );
}
