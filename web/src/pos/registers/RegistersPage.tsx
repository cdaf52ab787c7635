import { useQuery, useQueryClient } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { PageHeader } from "../../foundation/navigation/PageHeader";
import { Button } from "../../foundation/ui/Button";
import { useConfirm } from "../../foundation/ui/ConfirmProvider";
import { EmptyState } from "../../foundation/ui/EmptyState";
import { useFlash } from "../../foundation/ui/ToastProvider";
import {
  posKeys,
  registersQuery,
  useArchiveRegister,
  useIssuePairingCode,
  type PairingCode,
  type PosRegisterRow,
} from "../api/registers";
import { tillBaseUrl } from "../till/till";
import { DevicesDialog } from "./DevicesDialog";
import { PairingCodeDialog } from "./PairingCodeDialog";
import { RegisterCard } from "./RegisterCard";
import { RegisterFormDialog } from "./RegisterFormDialog";
import { useOpenTill } from "./useOpenTill";
import "./registers.css";

type OpenDialog =
  | { kind: "form"; register: PosRegisterRow | null }
  | { kind: "devices"; register: PosRegisterRow }
  | { kind: "pairing"; register: PosRegisterRow; pairing: PairingCode };

/** The registers: one card each, with opening the till, pairing devices, renaming and archiving. */
export function RegistersPage() {
  const { t } = useTranslation();
  const flash = useFlash();
  const confirm = useConfirm();
  const queryClient = useQueryClient();
  const registers = useQuery(registersQuery());
  const archive = useArchiveRegister();
  const issue = useIssuePairingCode();
  const { openTill, opening } = useOpenTill();
  const [dialog, setDialog] = useState<OpenDialog | null>(null);
  const rows = registers.data?.registers ?? [];
  const newRegister = (
    <Button onClick={() => setDialog({ kind: "form", register: null })}>
      {t("pos.registers.new", "New register")}
    </Button>
  );

  const askArchive = async (register: PosRegisterRow) => {
    const yes = await confirm({
      title: t("pos.registers.archive_question", "Archive {{name}}?", { name: register.name }),
      body: t(
        "pos.registers.archive_body",
        "Its receipts and shifts stay in the books. It can no longer be opened or paired.",
      ),
      confirmLabel: t("pos.registers.archive", "Archive"),
      tone: "danger",
    });
    if (!yes) return;
    archive.mutate(register.id, {
      onSuccess: () => flash.success("pos_register_archived", "Register archived."),
      onError: (error) => flash.toast.error(error.message),
    });
  };

  const pairDevice = (register: PosRegisterRow) =>
    issue.mutate(register.id, {
      onSuccess: (pairing) => setDialog({ kind: "pairing", register, pairing }),
      onError: (error) => flash.toast.error(error.message),
    });

  return (
    <div className="container-fluid py-3">
      <PageHeader
        subtitle={t(
          "pos.registers.intro",
          'A register is one counter that sells. "Open the POS" sells on it from this computer. To sell on another computer or tablet, choose "Pair a device" in its ⋯ menu and type the code on that device.',
        )}
        actions={rows.length > 0 ? newRegister : undefined}
      />
      {registers.isLoading && <p className="text-muted">{t("label.loading", "Loading…")}</p>}
      {registers.isError && (
        <div className="alert alert-danger" role="alert">
          {registers.error.message}
        </div>
      )}
      {registers.isSuccess && rows.length === 0 && (
        <EmptyState
          icon="fa-cash-register"
          title={t("pos.registers.empty_title", "No registers yet")}
          description={t(
            "pos.registers.empty_text",
            "A register is one counter that sells. Create one, then pair the computer or tablet that sells on it.",
          )}
          action={newRegister}
        />
      )}
      {rows.length > 0 && (
        <div className="pos-register-grid">
          {rows.map((register) => (
            <RegisterCard
              key={register.id}
              register={register}
              opening={opening === register.id}
              onOpen={() => void openTill(register)}
              onDevices={() => setDialog({ kind: "devices", register })}
              onPair={() => pairDevice(register)}
              onRename={() => setDialog({ kind: "form", register })}
              onArchive={() => void askArchive(register)}
            />
          ))}
        </div>
      )}
      {dialog?.kind === "form" && (
        <RegisterFormDialog
          register={dialog.register}
          kinds={registers.data?.kinds ?? []}
          onClose={() => setDialog(null)}
        />
      )}
      {dialog?.kind === "pairing" && (
        <PairingCodeDialog
          registerName={dialog.register.name}
          pairing={dialog.pairing}
          tillBase={tillBaseUrl}
          onClose={() => setDialog(null)}
        />
      )}
      {dialog?.kind === "devices" && (
        <DevicesDialog
          registerId={dialog.register.id}
          registerName={dialog.register.name}
          tillBase={tillBaseUrl}
          onClose={() => {
            setDialog(null);
            void queryClient.invalidateQueries({ queryKey: posKeys.registers });
          }}
        />
      )}
    </div>
  );
}
