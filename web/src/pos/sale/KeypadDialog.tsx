import { useEffect, useRef, useState } from "react";
import { translate } from "../../foundation/i18n/i18n";
import { Button } from "../../foundation/ui/Button";
import { FormField } from "../../foundation/ui/FormField";
import { Modal } from "../../foundation/ui/Modal";
import { editEntry } from "./saleModel";
import { NumberInput } from "../../foundation/ui/NumberInput";

export type KeypadDialogProps = {
  title: string;
  label: string;
  initialValue: string;
  help?: string;
  confirmLabel?: string;
  /** When set, only this message and "Cancel" show. */
  blocked?: string | null;
  /** The message to show under the field, or null when the value is good. */
  validate?: (value: string) => string | null;
  onSubmit: (value: string) => void;
  onCancel: () => void;
};

const keys = ["7", "8", "9", "4", "5", "6", "1", "2", "3", ".", "0", "delete"];

/** A number typed on large keys or the keyboard. */
export function KeypadDialog({
  title,
  label,
  initialValue,
  help,
  confirmLabel,
  blocked = null,
  validate,
  onSubmit,
  onCancel,
}: KeypadDialogProps) {
  const [value, setValue] = useState(initialValue);
  const [fresh, setFresh] = useState(true);
  const [error, setError] = useState<string | null>(null);
  const field = useRef<HTMLInputElement>(null);

  useEffect(() => {
    field.current?.select();
  }, []);

  const press = (key: string) => {
    setError(null);
    setValue((current) => editEntry(fresh ? "" : current, key, true) ?? "");
    setFresh(false);
  };

  const confirm = () => {
    const cleaned = value.trim().replace(",", ".");
    const message = validate?.(cleaned) ?? null;
    if (message) setError(message);
    else onSubmit(cleaned);
  };

  return (
    <Modal
      show
      onHide={onCancel}
      title={title}
      size="sm"
      footer={
        <>
          <Button variant="secondary" onClick={onCancel}>
            {translate("label.cancel", "Cancel")}
          </Button>
          {blocked ? null : <Button onClick={confirm}>{confirmLabel ?? translate("label.ok", "OK")}</Button>}
        </>
      }
    >
      {blocked ? (
        <p>{blocked}</p>
      ) : (
        <>
          <FormField label={label} help={help} error={error ?? undefined}>
            <NumberInput
              ref={field}
              value={value}
              onChange={(event) => {
                setFresh(false);
                setError(null);
                setValue(event.target.value);
              }}
              onKeyDown={(event) => {
                if (event.key === "Enter") {
                  event.preventDefault();
                  confirm();
                }
              }}
            />
          </FormField>
          <div className="pos-keys">
            {keys.map((key) => (
              <Button
                key={key}
                variant="control"
                aria-label={key === "delete" ? translate("pos.pad.delete", "Delete") : undefined}
                onClick={() => press(key)}
              >
                {key === "delete" ? "⌫" : key}
              </Button>
            ))}
          </div>
        </>
      )}
    </Modal>
  );
}
