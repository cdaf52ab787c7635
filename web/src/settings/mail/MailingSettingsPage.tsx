import { useQuery } from "@tanstack/react-query";
import { useTranslation } from "react-i18next";
import { usePageTitle } from "../../foundation/navigation/PageTitleContext";
import { FormSection } from "../../foundation/ui/FormSection";
import { Switch } from "../../foundation/ui/Switch";
import { mailingGroups, mailingLabel } from "../model/mailPreferences";
import { mailingSettingsQuery } from "../api/mail";
import { PersonalSettingsForm } from "./PersonalSettingsForm";

/** Which kinds of mail the user receives, in five groups. */
export function MailingSettingsPage() {
  const { t } = useTranslation();
  usePageTitle(t("label.mailing_settings", { defaultValue: "Mailing settings" }));
  const loaded = useQuery(mailingSettingsQuery());
  return (
    <PersonalSettingsForm kind="mailing" loaded={loaded}>
      {(values, set) => (
        <div className="row g-3">
          {mailingGroups.map((group) => (
            <div key={group.key} className="col-md-6">
              <FormSection tile title={t(group.key, { defaultValue: group.label })}>
                {group.keys.map((key) => (
                  <Switch
                    key={key}
                    id={`ms_${key}`}
                    label={mailingLabel(key)}
                    checked={values[key] === true}
                    onChange={(event) => set(key, event.target.checked)}
                  />
                ))}
              </FormSection>
            </div>
          ))}
        </div>
      )}
    </PersonalSettingsForm>
  );
}
