import { Link } from "@tanstack/react-router";
import { useTranslation } from "react-i18next";
import { usePageTitle } from "./PageTitleContext";

/** Shown when no route matches the address, or a route refuses its parameters. */
export function NotFoundPage() {
  const { t } = useTranslation();
  const heading = t("label.page_not_found", { defaultValue: "Page not found" });
  usePageTitle(heading);
  return (
    <section className="qv-not-found" data-testid="not-found-page">
      <i className="fa-regular fa-compass qv-not-found__icon" aria-hidden="true" />
      <h2 className="qv-not-found__title">{heading}</h2>
      <p className="qv-not-found__text">
        {t("label.page_not_found_help", {
          defaultValue:
            "That address does not match anything in the app. It may have been mistyped, or the page may have moved.",
        })}
      </p>
      <Link to="/dashboard" className="btn btn-primary">
        {t("label.back_to_dashboard", { defaultValue: "Back to dashboard" })}
      </Link>
    </section>
  );
}
