import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { Modal } from "../../foundation/ui/Modal";
import { templateChoicesQuery, useCreateEmailDesign, type EmailDesignSummary } from "../api/emailDesigns";

export type NewEmailDesignModalProps = {
  show: boolean;
  languageOptions: Array<{ value: string; label: string }>;
  defaultLanguage: string;
  onClose: () => void;
  onCreated: (design: EmailDesignSummary) => void;
};

type Fields = { name: string; designType: string; languageCode: string; themeId: string };

/** Creates a design or template, optionally based on a template, then opens it. */
export function NewEmailDesignModal({
  show,
  languageOptions,
  defaultLanguage,
  onClose,
  onCreated,
}: NewEmailDesignModalProps) {
  const { t } = useTranslation();
  const create = useCreateEmailDesign();
  const [fields, setFields] = useState<Fields>({
    name: "",
    designType: "design",
    languageCode: defaultLanguage,
    themeId: "",
  });
  const choices = useQuery({ ...templateChoicesQuery(fields.languageCode), enabled: show });
  const templates = choices.data ?? [];
  const busy = create.isPending;

  const submit = () => {
    const name = fields.name.trim();
    if (name === "" || busy) return;
    create.mutate({ ...fields, name }, { onSuccess: onCreated });
  };

  return (
    <Modal
      show={show}
      onHide={onClose}
      backdrop={busy ? "static" : true}
      title={t("label.new_email_design", "New email design")}
      footer={
        <>
          <button type="button" className="btn btn-secondary" disabled={busy} onClick={onClose}>
            {t("label.cancel", "Cancel")}
          </button>
          <button type="submit" form="new-email-design" className="btn btn-primary" disabled={busy}>
            {busy
              ? t("label.creating", "Creating…")
              : t("label.create_and_open_editor", "Create & open editor")}
          </button>
        </>
      }
    >
      <form
        id="new-email-design"
        onSubmit={(event) => {
          event.preventDefault();
          submit();
        }}
      >
        {create.isError ? <div className="alert alert-danger">{create.error.message}</div> : null}
        <div className="mb-3">
          <label className="form-label" htmlFor="email-design-name">
            {t("label.name", "Name")}
          </label>
          <input
            id="email-design-name"
            className="form-control"
            required
            autoFocus
            value={fields.name}
            onChange={(event) => setFields({ ...fields, name: event.target.value })}
          />
        </div>
        <div className="mb-3">
          <label className="form-label" htmlFor="email-design-type">
            {t("label.type", "Type")}
          </label>
          <select
            id="email-design-type"
            className="form-select"
            value={fields.designType}
            onChange={(event) => setFields({ ...fields, designType: event.target.value, themeId: "" })}
          >
            <option value="design">{t("label.design", "Design")}</option>
            <option value="template">{t("label.template", "Template")}</option>
          </select>
        </div>
        <div className="mb-3">
          <label className="form-label" htmlFor="email-design-language">
            {t("label.language", "Language")}
          </label>
          <select
            id="email-design-language"
            className="form-select"
            value={fields.languageCode}
            onChange={(event) => setFields({ ...fields, languageCode: event.target.value, themeId: "" })}
          >
            {languageOptions.map((option) => (
              <option key={option.value} value={option.value}>
                {option.label}
              </option>
            ))}
          </select>
        </div>
        {templates.length > 0 ? (
          <div className="mb-3">
            <label className="form-label" htmlFor="email-design-theme">
              {t("label.based_on_template", "Based on template")}{" "}
              <span className="text-secondary small">{t("label.optional", "(optional)")}</span>
            </label>
            <select
              id="email-design-theme"
              className="form-select"
              value={fields.themeId}
              onChange={(event) => setFields({ ...fields, themeId: event.target.value })}
            >
              <option value="">{t("label.none_choice", "— none —")}</option>
              {templates.map((template) => (
                <option key={template.id} value={String(template.id)}>
                  {template.name}
                </option>
              ))}
            </select>
          </div>
        ) : null}
      </form>
    </Modal>
  );
}
