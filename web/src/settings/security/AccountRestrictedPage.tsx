import { useTranslation } from "react-i18next";
import { brand } from "../../brands/brand";
import { usePageTitle } from "../../foundation/navigation/PageTitleContext";
import { openSafeLink } from "../../foundation/safety/openSafeLink";

/** Shown to a user whose account the service has restricted. */
export function AccountRestrictedPage() {
  const { t } = useTranslation();
  const title = t("label.account_restricted", { defaultValue: "Account Restricted" });
  usePageTitle(title);
  return (
    <div className="d-flex align-items-center justify-content-center py-5">
      <div className="card shadow-sm text-center p-4" style={{ maxWidth: 480 }}>
        <i className="fas fa-ban text-danger fs-1 mb-3" aria-hidden="true" />
        <h1 className="h4">{title}</h1>
        <p>
          {t("label.account_restricted_text", {
            defaultValue:
              "Your account has been restricted due to a policy violation. Please contact support for more information and to resolve this issue.",
          })}
        </p>
        <button
          type="button"
          className="btn btn-outline-danger"
          onClick={() => void openSafeLink(`mailto:${brand.supportEmail}`, { schemes: ["mailto"] })}
        >
          {t("label.contact_support", { defaultValue: "Contact Support" })}
        </button>
      </div>
    </div>
  );
}
