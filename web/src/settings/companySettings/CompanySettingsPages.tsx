import { useTranslation } from "react-i18next";
import { usePageTitle } from "../../foundation/navigation/PageTitleContext";
import { CompanySettingsForm } from "./CompanySettingsForm";

export function CompanyGeneralSettingsPage() {
  const { t } = useTranslation();
  usePageTitle(t("label.company_settings", { defaultValue: "Company settings" }));
  return <CompanySettingsForm section="general" />;
}

export function CompanyFinanceSettingsPage() {
  const { t } = useTranslation();
  usePageTitle(t("label.finance_settings", { defaultValue: "Finance settings" }));
  return <CompanySettingsForm section="finance" />;
}

export function CompanyDocumentCopySettingsPage() {
  const { t } = useTranslation();
  usePageTitle(t("label.document_copy", { defaultValue: "Document copy" }));
  return <CompanySettingsForm section="documentCopy" />;
}

export function CompanySecuritySettingsPage() {
  const { t } = useTranslation();
  usePageTitle(t("label.security_policy", { defaultValue: "Security policy" }));
  return <CompanySettingsForm section="security" />;
}
