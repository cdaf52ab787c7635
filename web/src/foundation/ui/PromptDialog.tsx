import { useEffect, useRef, useState, type ReactNode } from "react";
import { useTranslation } from "react-i18next";
import { Button } from "./Button";
import { Input } from "./Input";
import { Modal } from "./Modal";

export type PromptDialogProps = {
  title?: ReactNode;
  label?: ReactNode;
  initialValue?: string;
  placeholder?: string;
  help?: ReactNode;
  confirmLabel?: ReactNode;
  cancelLabel?: ReactNode;
  processing?: boolean;
  inputType?: string;
  validate?: (value: string) => string | null | undefined;
  normalise?: (value: string) => string;
  onSubmit: (value: string) => void;
  onCancel: () => void;
};

/** A small dialog with one field; submitting trims the value and never passes one the validator refused. */
export function PromptDialog({
  title,
  label,
  initialValue = "",
  placeholder,
  help,
  confirmLabel,
  cancelLabel,
  processing = false,
  inputType = "text",
  validate,
  normalise,
  onSubmit,
  onCancel,
}: PromptDialogProps) {
  const { t } = useTranslation();
  const [value, setValue] = useState(initialValue);
  const [message, setMessage] = useState<string | null>(null);
  const inputRef = useRef<HTMLInputElement>(null);

  useEffect(() => {
    inputRef.current?.select();
  }, []);

  const submit = () => {
    const trimmed = value.trim();
    const problem = validate?.(trimmed) ?? null;
    if (problem) {
      setMessage(problem);
      inputRef.current?.focus();
      return;
    }
    onSubmit(normalise ? normalise(trimmed) : trimmed);
  };

  return (
    <Modal
      show
      onHide={onCancel}
      title={title}
      size="sm"
      backdrop={processing ? "static" : true}
      footer={
        <>
          <Button variant="secondary" onClick={onCancel} disabled={processing}>
            {cancelLabel ?? t("label.cancel", { defaultValue: "Cancel" })}
          </Button>
          <Button type="submit" form="qv-prompt-form" disabled={processing}>
            {confirmLabel ?? t("label.ok", { defaultValue: "OK" })}
          </Button>
        </>
      }
    >
      <form
        id="qv-prompt-form"
        onSubmit={(event) => {
          event.preventDefault();
          submit();
        }}
      >
        {label !== undefined && (
          <label className="form-label" htmlFor="qv-prompt-input">
            {label}
          </label>
        )}
        <Input
          ref={inputRef}
          id="qv-prompt-input"
          type={inputType}
          value={value}
          placeholder={placeholder}
          isInvalid={message !== null}
          aria-describedby={message !== null || help !== undefined ? "qv-prompt-input-msg" : undefined}
          onChange={(event) => {
            setValue(event.target.value);
            setMessage(null);
          }}
        />
        {message !== null ? (
          <div id="qv-prompt-input-msg" className="field-error" role="alert">
            {message}
          </div>
        ) : (
          help !== undefined && (
            <small id="qv-prompt-input-msg" className="form-text text-muted d-block">
              {help}
            </small>
          )
        )}
      </form>
    </Modal>
  );
}
