import { useCallback } from "react";
import { useTranslation } from "react-i18next";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { useSaveActivity } from "../api/crmActivities";
import { toWire } from "../model/activityDates";
import { activityKindInfo, type ActivityItem, type ActivityKind } from "../model/activityKinds";
import { quickLogTarget, type ContactReach } from "../model/quickLog";
import { openQuickLogLink } from "./openQuickLogLink";

export type QuickLogOptions = {
  accountId: string | null;
  accountContactId: string | null;
  onLogged?: () => void;
  onAddNotes?: (kind: ActivityKind, item: ActivityItem) => void;
};

/**
 * One click that opens the phone, SMS, WhatsApp or mail application and logs the contact at
 * once. The function answers false when it has nothing to open, so the caller opens the dialog.
 */
export function useQuickLogActivity({ accountId, accountContactId, onLogged, onAddNotes }: QuickLogOptions) {
  const { t } = useTranslation();
  const flash = useFlash();
  const save = useSaveActivity();
  const { mutate } = save;

  return useCallback(
    (kind: ActivityKind, reach: ContactReach): boolean => {
      const target = quickLogTarget(kind, reach);
      if (target === false || !accountId) return false;
      openQuickLogLink(target);
      const info = activityKindInfo[kind];
      const date = toWire(new Date());
      mutate(
        { kind, id: null, body: { accountId, accountContactId, date, notes: null } },
        {
          onSuccess: (saved) => {
            onLogged?.();
            flash.success(
              "crm_activity_logged",
              "{{channel}} logged.",
              { channel: t(info.labelKey, info.label) },
              {
                action: {
                  label: t("label.add_notes", "Add notes"),
                  onClick: () =>
                    onAddNotes?.(kind, { id: saved.id, accountContactId, notes: "", [info.dateField]: date }),
                },
              },
            );
          },
          onError: (failure) => flash.toast.error(failure.message),
        },
      );
      return true;
    },
    [accountId, accountContactId, onLogged, onAddNotes, mutate, flash, t],
  );
}
