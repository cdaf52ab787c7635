import { useState } from "react";
import { useTranslation } from "react-i18next";
import { RecordDialog } from "../../foundation/scaffold/RecordDialog";
import { FormField } from "../../foundation/ui/FormField";
import { Input } from "../../foundation/ui/Input";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { NativeSelect } from "../../foundation/ui/NativeSelect";
import { useSaveRegister, type PosRegisterRow } from "../api/registers";
import { kindHelp, kindLabel, type RegisterKindOption } from "../model/registerKinds";

export type RegisterFormDialogProps = {
  /** Null for a new register. */
  register: PosRegisterRow | null;
  kinds: readonly RegisterKindOption[];
  onClose: () => void;
};

/** Creates a register with its kind, or gives one a new name and code. */
export function RegisterFormDialog({ register, kinds, onClose }: RegisterFormDialogProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const save = useSaveRegister();
  const isNew = register === null;
  const [kind, setKind] = useState("");
  const [name, setName] = useState(register?.name ?? "");
  const [code, setCode] = useState(register?.code ?? "");
  const blocked = isNew && kind === "";

  const submit = () => {
    if (blocked || save.isPending) return;
    save.mutate(
      { registerId: register?.id ?? null, body: isNew ? { name, code, kind } : { name, code } },
      {
        onSuccess: () => {
          flash.success("pos_register_saved", "Register saved.");
          onClose();
        },
      },
    );
  };

  return (
    <RecordDialog
      title={isNew ? t("pos.registers.new", "New register") : t("pos.registers.edit", "Edit register")}
      onClose={onClose}
      onSave={submit}
      saving={save.isPending}
      saveDisabled={blocked}
      error={save.error}
    >
      {isNew && (
        <FormField
          label={t("pos.registers.what_it_sells", "What it sells")}
          help={
            kindHelp(
              kinds.find((option) => option.value === kind),
              kind,
            ) ??
            t(
              "pos.registers.kind_help",
              "Decides which settings it starts with and which it shows. Nothing is locked: every setting can still be changed.",
            )
          }
        >
          <NativeSelect
            value={kind}
            onChange={setKind}
            placeholder={t("pos.registers.choose", "Choose…")}
            options={kinds.map((option) => ({ value: option.value, label: kindLabel(option.value) }))}
          />
        </FormField>
      )}
      <FormField label={t("label.name", "Name")}>
        <Input
          value={name}
          placeholder={t("pos.registers.name_placeholder", "Front counter")}
          onChange={(event) => setName(event.target.value)}
        />
      </FormField>
      <FormField
        label={t("label.code", "Code")}
        help={t(
          "pos.registers.code_hint",
          "1–10 letters or digits. Starts every receipt number, like R1-1-000042.",
        )}
      >
        <Input
          value={code}
          maxLength={10}
          placeholder="R1"
          autoCapitalize="characters"
          onChange={(event) => setCode(event.target.value.toUpperCase())}
        />
      </FormField>
      {isNew && (
        <p className="text-muted small mb-0">
          {t(
            "pos.registers.settings_note",
            "What it sells, its prices, its warehouse and its receipt are on the register’s Settings, once it is created.",
          )}
        </p>
      )}
    </RecordDialog>
  );
}
