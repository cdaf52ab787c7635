import { useQuery } from "@tanstack/react-query";
import { useTranslation } from "react-i18next";
import { meQuery } from "../../foundation/session/currentUser";
import { FormField } from "../../foundation/ui/FormField";
import { FormSection } from "../../foundation/ui/FormSection";
import { Input } from "../../foundation/ui/Input";
import { useToast } from "../../foundation/ui/ToastProvider";

/** The company's and the user's ids, to quote to support. */
export function IdentifiersTile() {
  const { t } = useTranslation();
  const toast = useToast();
  const { data: user } = useQuery(meQuery());
  const ids = [
    {
      label: t("label.company_id", { defaultValue: "Company ID" }),
      help: t("label.company_id_help", {
        defaultValue: "Identifies your company. Quote this when contacting support.",
      }),
      value: user?.ownerId,
    },
    {
      label: t("label.company_user_id", { defaultValue: "Company user ID" }),
      help: t("label.company_user_id_help", { defaultValue: "Identifies you within this company." }),
      value: user?.ownerContactId,
    },
  ].filter((id) => id.value !== null && id.value !== undefined && String(id.value) !== "");
  if (ids.length === 0) return null;

  const copy = async (label: string, value: string) => {
    await navigator.clipboard.writeText(value);
    toast.success(`${label}${t("label.copied_suffix", { defaultValue: " copied." })}`);
  };
  return (
    <FormSection tile title={t("label.identifiers", { defaultValue: "Identifiers" })}>
      {ids.map((id) => (
        <FormField key={id.label} label={id.label} help={id.help}>
          <Input
            readOnly
            className="font-monospace"
            value={String(id.value)}
            suffix={
              <button
                type="button"
                className="btn btn-outline-secondary"
                onClick={() => void copy(id.label, String(id.value))}
              >
                {t("label.copy", { defaultValue: "Copy" })}
              </button>
            }
          />
        </FormField>
      ))}
    </FormSection>
  );
}
