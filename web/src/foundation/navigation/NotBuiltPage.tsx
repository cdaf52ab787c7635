import { useRouterState } from "@tanstack/react-router";
import { useTranslation } from "react-i18next";
import { resolvePageTitle } from "./pageTitle";
import { isOnboardingPath, isPublicPath } from "./publicPaths";

/** Stands in for a page whose part of the client is not built yet, and says so. */
export function NotBuiltPage() {
  const { t } = useTranslation();
  const path = useRouterState({ select: (state) => state.location.pathname });
  // Pages without the app chrome have no global header, so the page names itself.
  const bare = isPublicPath(path) || isOnboardingPath(path);
  return (
    <section className="qv-not-built" data-testid="not-built-page">
      {bare && <h1 className="qv-not-built__title">{resolvePageTitle(path).pageTitle}</h1>}
      <i className="fa-solid fa-person-digging qv-not-built__icon" aria-hidden="true" />
      <p className="qv-not-built__text">
        {t("label.page_not_built", { defaultValue: "This page is not built yet." })}
      </p>
    </section>
  );
}
