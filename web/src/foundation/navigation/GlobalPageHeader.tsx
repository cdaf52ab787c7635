import { useContext } from "react";
import { Breadcrumbs } from "./PageHeader";
import type { Crumb } from "./pageTitle";
import { PageTitleContext } from "./PageTitleContext";

export type GlobalPageHeaderProps = {
  pageTitle: string;
  crumbs: Crumb[];
};

/** The title and breadcrumbs above every signed-in page, unless the page shows its own. */
export function GlobalPageHeader({ pageTitle, crumbs }: GlobalPageHeaderProps) {
  const { ownsBreadcrumbs, title, titleLabel, setHeaderEnd } = useContext(PageTitleContext);
  if (ownsBreadcrumbs) return null;
  const shownCrumbs =
    title !== null && crumbs.length > 0 ? [...crumbs.slice(0, -1), { label: title }] : crumbs;
  return (
    <header className="app-page-header app-page-header--global">
      <div className="app-page-header__main">
        <h1 className="app-page-header__title">
          {titleLabel !== null && <span className="app-page-header__label">{titleLabel}</span>}
          {title ?? pageTitle}
        </h1>
        <Breadcrumbs crumbs={shownCrumbs} />
      </div>
      <div className="app-page-header__actions" ref={setHeaderEnd} />
    </header>
  );
}
