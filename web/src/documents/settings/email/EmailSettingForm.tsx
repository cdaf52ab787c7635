import { useState, type FormEvent } from "react";
import { useTranslation } from "react-i18next";
import { Alert } from "../../../foundation/ui/Badge";
import { Button } from "../../../foundation/ui/Button";
import { FormField } from "../../../foundation/ui/FormField";
import { Input } from "../../../foundation/ui/Input";
import { RichTextEditor } from "../../../foundation/ui/RichTextEditor";
import { Select, type SelectOption } from "../../../foundation/ui/Select";
import { Switch } from "../../../foundation/ui/Switch";
import { useFlash } from "../../../foundation/ui/ToastProvider";
import { emailPlaceholderGroups } from "../../actions/emailPlaceholderGroups";
import {
  emptyEmailSetting,
  useSaveEmailSetting,
  type EmailSettingAnswer,
  type EmailSettingFields,
} from "../../api/emailSettings";
import { emailSettingErrors, sortedTypeChoices } from "../model/emailSettingChecks";

export type EmailSettingFormProps = { id: string | null; data: EmailSettingAnswer; onClose: () => void };

const chosen = (choices: SelectOption[], value: string) =>
  choices.find((choice) => choice.value === value) ?? null;

/** The fields of one e-mail template; checks the three required ones before sending. */
export function EmailSettingForm({ id, data, onClose }: EmailSettingFormProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const save = useSaveEmailSetting(id);
  const [fields, setFields] = useState<EmailSettingFields>(() => {
    const setting = data.setting;
    if (!setting) return emptyEmailSetting;
    return {
      name: setting.name,
      documentType: setting.documentType,
      languageCode: setting.languageCode,
      subject: setting.subject,
      message: setting.message,
      isDefault: setting.isDefault,
      emailTemplateDesignId: setting.emailTemplateDesignId,
    };
  });
  const [errors, setErrors] = useState<ReturnType<typeof emailSettingErrors>>({});
  const [failure, setFailure] = useState<string | null>(null);
  const set = <K extends keyof EmailSettingFields>(field: K, value: EmailSettingFields[K]) =>
    setFields((current) => ({ ...current, [field]: value }));
  const typeChoices = sortedTypeChoices(data.docTypeLabels);
  const errorText = (field: keyof typeof errors) => {
    const error = errors[field];
    return error ? t(error[0], error[1]) : undefined;
  };

  const submit = (event: FormEvent) => {
    event.preventDefault();
    const found = emailSettingErrors(fields);
    setErrors(found);
    setFailure(null);
    if (Object.keys(found).length > 0) return;
    save.mutate(fields, {
      onSuccess: () => {
        if (id === null) flash.success("settings_email_setting_create_success", "Email template created.");
        else flash.success("email_setting_update_success", "Email template updated.");
        onClose();
      },
      onError: (error) => setFailure(error.message),
    });
  };

  return (
    <form onSubmit={submit} noValidate>
      {failure !== null ? <Alert tone="error">{failure}</Alert> : null}
      <div className="row g-3">
        <FormField className="col-md-6" label={t("label.name", "Name")} required error={errorText("name")}>
          <Input autoFocus value={fields.name} onChange={(event) => set("name", event.target.value)} />
        </FormField>
        <div className="w-100 m-0" />
        <FormField
          className="col-md-6"
          label={t("label.document_type", "Document type")}
          required
          error={errorText("documentType")}
        >
          <Select
            options={typeChoices}
            isClearable={false}
            isDisabled={data.isSystem}
            menuPortal
            placeholder={t("label.select_placeholder", "— select —")}
            value={chosen(typeChoices, fields.documentType)}
            onChange={(choice) => set("documentType", choice?.value ?? "")}
          />
        </FormField>
        <FormField
          className="col-md-6"
          label={t("label.language", "Language")}
          required
          error={errorText("languageCode")}
        >
          <Select
            options={data.languageOptions}
            isClearable={false}
            menuPortal
            placeholder={t("label.select_placeholder", "— select —")}
            value={chosen(data.languageOptions, fields.languageCode)}
            onChange={(choice) => set("languageCode", choice?.value ?? "")}
          />
        </FormField>
        <FormField className="col-md-8" label={t("label.subject", "Subject")}>
          <Input value={fields.subject} onChange={(event) => set("subject", event.target.value)} />
        </FormField>
        <FormField className="col-md-4" label={t("label.email_design", "Email design")}>
          <Select
            options={data.emailDesignOptions}
            isClearable
            menuPortal
            placeholder={t("label.none_placeholder", "— None —")}
            value={chosen(data.emailDesignOptions, fields.emailTemplateDesignId)}
            onChange={(choice) => set("emailTemplateDesignId", choice?.value ?? "")}
          />
        </FormField>
        <div className="col-12">
          <label className="form-label">{t("label.message_body", "Message body")}</label>
          <RichTextEditor
            label={t("label.message_body", "Message body")}
            rows={10}
            value={fields.message}
            placeholders={emailPlaceholderGroups()}
            onChange={(html) => set("message", html ?? "")}
          />
        </div>
        <div className="col-12">
          <Switch
            label={t("label.default_for_this_type_language", "Default for this type + language")}
            tip={t("tooltip.document_email_template_is_default", {
              ns: "tooltip",
              defaultValue: "New e-mails of this type and language start from this template.",
            })}
            checked={fields.isDefault}
            onChange={(event) => set("isDefault", event.target.checked)}
          />
        </div>
      </div>
      <div className="d-flex justify-content-end gap-2 mt-3">
        <Button variant="ghost" disabled={save.isPending} onClick={onClose}>
          {t("label.cancel", "Cancel")}
        </Button>
        <Button type="submit" disabled={save.isPending}>
          {save.isPending
            ? t("label.saving", "Saving…")
            : id === null
              ? t("label.create", "Create")
              : t("label.save_changes", "Save changes")}
        </Button>
      </div>
    </form>
  );
}
