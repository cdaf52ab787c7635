import { useTranslation } from "react-i18next";
import { Button, type ButtonVariant } from "../../foundation/ui/Button";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { syncTariffs, type SyncedTariff } from "../api/teams";
import { useGuardedMutation } from "../../foundation/actions/useGuardedMutation";

export type TariffSyncButtonProps = {
  memberIds: string[];
  accountId: string | null;
  projectId: string | null;
  onSynced?: (members: SyncedTariff[]) => void;
  label?: string;
  variant?: ButtonVariant;
};

/** Asks the service to work out the tariffs of the given members and hands them over. */
export function TariffSyncButton({
  memberIds,
  accountId,
  projectId,
  onSynced,
  label,
  variant = "soft",
}: TariffSyncButtonProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const sync = useGuardedMutation({ mutationFn: syncTariffs });
  const empty = memberIds.length === 0;
  return (
    <Button
      variant={variant}
      disabled={sync.isPending || empty}
      title={empty ? t("label.no_members_to_sync", "No members to sync.") : undefined}
      onClick={() =>
        sync.mutate(
          { memberIds, accountId, projectId },
          {
            onSuccess: (members) => {
              flash.success("tariffs_sync_success", "Synced {{count}} members.", { count: members.length });
              onSynced?.(members);
            },
            onError: (error) => flash.toast.error(error.message),
          },
        )
      }
    >
      {sync.isPending ? t("label.syncing", "Syncing…") : (label ?? t("label.sync_tariffs", "Sync tariffs"))}
    </Button>
  );
}
