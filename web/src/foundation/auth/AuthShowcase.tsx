import { useTranslation } from "react-i18next";

export type AuthShowcaseVariant = "login" | "register";

export type AuthShowcaseProps = { variant: AuthShowcaseVariant };

const points = [
  {
    icon: "bi-box-seam",
    title: ["auth_showcase.point_iceberg_title", "Sales, purchases and stock in one place"],
    body: [
      "auth_showcase.point_iceberg_body",
      "Invoice a customer or receive goods from a supplier, and your stock and accounts are updated there and then. No copying numbers between apps.",
    ],
  },
  {
    icon: "bi-percent",
    title: ["auth_showcase.point_tax_title", "Tax you can actually see"],
    body: [
      "auth_showcase.point_tax_body",
      "Every line shows exactly how much tax it carries and how it is split, so you can check the numbers before you file.",
    ],
  },
  {
    icon: "bi-buildings",
    title: ["auth_showcase.point_multi_title", "Built for more than one company"],
    body: [
      "auth_showcase.point_multi_body",
      "Switch between companies under one login — or give your accountant access to all of them.",
    ],
  },
] as const;

/** The panel beside the sign-in and registration forms: what the application does for a business. */
export function AuthShowcase({ variant }: AuthShowcaseProps) {
  const { t } = useTranslation();
  const register = variant === "register";
  return (
    <aside className="auth-showcase">
      <div className="text-uppercase small fw-semibold">
        {register
          ? t("auth_showcase.eyebrow_register", { defaultValue: "For growing goods businesses" })
          : t("auth_showcase.eyebrow_login", { defaultValue: "Welcome back" })}
      </div>
      <h2 className="h3">
        {register
          ? t("auth_showcase.headline_register", {
              defaultValue: "You run the business. We'll handle the books.",
            })
          : t("auth_showcase.headline_login", {
              defaultValue: "Your books, stock and tax — right where you left them.",
            })}
      </h2>
      <div className="auth-vignette" aria-hidden="true">
        <div className="auth-vignette__card">
          <div className="auth-vignette__head">
            <span className="auth-vignette__title">INV-2026-0142</span>
            <span className="auth-vignette__badge">
              <i className="bi bi-check-circle-fill" /> Paid
            </span>
          </div>
          <div className="auth-vignette__row">
            <span>Steel brackets × 240</span>
            <span>1,920.00</span>
          </div>
          <div className="auth-vignette__row">
            <span>Mounting kit × 60</span>
            <span>540.00</span>
          </div>
          <div className="auth-vignette__row auth-vignette__row--muted">
            <span>Tax · component A</span>
            <span>221.40</span>
          </div>
          <div className="auth-vignette__row auth-vignette__row--muted">
            <span>Tax · component B</span>
            <span>221.40</span>
          </div>
          <div className="auth-vignette__row auth-vignette__row--total">
            <span>Total</span>
            <span>2,902.80</span>
          </div>
        </div>
        <div>
          <span className="auth-vignette__chip auth-vignette__chip--stock">
            <i className="bi bi-box-seam" /> Stock −300
          </span>
          <span className="auth-vignette__chip auth-vignette__chip--ledger">
            <i className="bi bi-journal-check" /> Accounts updated
          </span>
        </div>
      </div>
      <ul className="auth-showcase__points">
        {points.map((point) => (
          <li key={point.icon} className="d-flex">
            <i className={`bi ${point.icon} auth-showcase__icon`} aria-hidden="true" />
            <div>
              <div className="auth-showcase__point-title">
                {t(point.title[0], { defaultValue: point.title[1] })}
              </div>
              <div className="auth-showcase__point-body">
                {t(point.body[0], { defaultValue: point.body[1] })}
              </div>
            </div>
          </li>
        ))}
      </ul>
    </aside>
  );
}
