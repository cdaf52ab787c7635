import { useTranslation } from "react-i18next";
import { FormField } from "../../foundation/ui/FormField";
import { AmountInput, Input, Textarea } from "../../foundation/ui/Input";
import { Switch } from "../../foundation/ui/Switch";

export type TeamFormState = { name: string; description: string; hourlyRate: string; isDefault: boolean };

export type TeamFieldsProps = {
  form: TeamFormState;
  onChange: (patch: Partial<TeamFormState>) => void;
  focusName?: boolean;
};

/** A team's fields: name, hourly rate, description and whether it is the default team. */
export function TeamFields({ form, onChange, focusName }: TeamFieldsProps) {
  const { t } = useTranslation();
  return (
    <>
      <FormField label={t("label.name", "Name")} required>
        <Input
          autoFocus={focusName}
          value={form.name}
          onChange={(event) => onChange({ name: event.target.value })}
        />
      </FormField>
      <FormField label={t("label.hourly_rate", "Hourly rate")}>
        <AmountInput
          min={0}
          value={form.hourlyRate}
          onChange={(event) => onChange({ hourlyRate: event.target.value })}
        />
      </FormField>
      <FormField label={t("label.description", "Description")}>
        <Textarea
          rows={3}
          value={form.description}
          onChange={(event) => onChange({ description: event.target.value })}
        />
      </FormField>
      <Switch
        label={t("label.default_team", "Default team")}
        checked={form.isDefault}
        onChange={(event) => onChange({ isDefault: event.target.checked })}
      />
    </>
  );
}

/** The body of a team: the description and rate as typed, an empty rate as null. */
export const teamBodyOf = (form: TeamFormState) => ({
  name: form.name,
  description: form.description,
  hourlyRate: form.hourlyRate.trim() === "" ? null : form.hourlyRate,
  isDefault: form.isDefault,
});
