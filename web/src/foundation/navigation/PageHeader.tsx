import { Link, useRouterState } from "@tanstack/react-router";
import { Fragment, useMemo, type ReactNode } from "react";
import { useTranslation } from "react-i18next";
import { resolvePageTitle } from "./pageTitle";
import { useOwnBreadcrumbs } from "./PageTitleContext";
import { classNames } from "../ui/Button";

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

/** The page's crumbs with a text title as the label of the last one. */
export function crumbsWithTitle(crumbs: Crumb[], title: ReactNode): Crumb[] {
  const last = crumbs.at(-1);
  if (typeof title !== "string" || last === undefined) return crumbs;
  return [...crumbs.slice(0, -1), { ...last, label: title }];
}

export type PageHeaderProps = {
  title?: ReactNode;
  subtitle?: ReactNode;
  breadcrumbs?: boolean;
  actions?: ReactNode;
  eyebrow?: ReactNode;
  className?: string;
};

/**
 * The title row of a page with its breadcrumbs, subtitle and actions. The title
 * and crumbs come from the current path unless a title is given; with
 * breadcrumbs on, this header shows them and the global header stays hidden.
 */
export function PageHeader({
  title,
  subtitle,
  breadcrumbs = true,
  actions,
  eyebrow,
  className,
}: PageHeaderProps) {
  const { i18n } = useTranslation();
  const path = useRouterState({ select: (state) => state.location.pathname });
  const routePaths = useRouterState({
    select: (state) => state.matches.map((match) => match.pathname).join("\n"),
  });
  const resolved = useMemo(
    () => resolvePageTitle(path, routePaths.split("\n")),
    // The labels are translated, so a language change derives them again.
    // eslint-disable-next-line react-hooks/exhaustive-deps
    [path, routePaths, i18n.language],
  );
  useOwnBreadcrumbs(breadcrumbs);
  return (
    <header className={classNames("app-page-header", className)}>
      <div className="app-page-header-row">
        <div className="app-page-header-titles">
          {eyebrow !== undefined && <div className="qv-eyebrow">{eyebrow}</div>}
          <h1 className="app-page-header-title">{title ?? resolved.pageTitle}</h1>
          {breadcrumbs && <Breadcrumbs crumbs={crumbsWithTitle(resolved.crumbs, title)} />}
          {subtitle !== undefined && <div className="app-page-header-subtitle">{subtitle}</div>}
        </div>
        {actions !== undefined && <div className="app-page-header-actions">{actions}</div>}
      </div>
    </header>
  );
}
