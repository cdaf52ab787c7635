import { useTranslation } from "react-i18next";
import { siteName } from "../../brands/brand";

/** The first screen while the application's pages are not yet routed. */
export function WelcomePage() {
  const { t } = useTranslation();
  return (
    <main className="welcome-page">
      <img className="welcome-page__mark" src="/favicon.svg" alt="" width={64} height={64} />
      <h1 className="welcome-page__title">
        {t("label.welcome_title", { defaultValue: "Welcome to {{siteName}}" })}
      </h1>
      <p className="welcome-page__lead">
        {t("label.welcome_lead", { defaultValue: "Your business, in one place." })}
      </p>
      <p className="visually-hidden" data-testid="site-name">
        {siteName}
      </p>
    </main>
  );
}
