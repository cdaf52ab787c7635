import { useState } from "react";
import { translate } from "../../foundation/i18n/i18n";
import { Button } from "../../foundation/ui/Button";
import { Modal } from "../../foundation/ui/Modal";

export type TillMenuEntry = {
  key: string;
  label: string;
  danger?: boolean;
  busy?: boolean;
  keepOpen?: boolean;
  run: () => void | Promise<void>;
};

/** The till's menu: each entry closes the menu before it acts. */
export function TillMenu({ entries }: { entries: TillMenuEntry[] }) {
  const [open, setOpen] = useState(false);
  return (
    <>
      <Button variant="secondary" size="sm" onClick={() => setOpen(true)}>
        {translate("pos.menu.title", "Menu")}
      </Button>
      <Modal show={open} onHide={() => setOpen(false)} title={translate("pos.menu.title", "Menu")} size="sm">
        <div className="d-grid gap-2">
          {entries.map((entry) => (
            <Button
              key={entry.key}
              variant={entry.danger ? "danger" : "secondary"}
              loading={entry.busy}
              onClick={() => {
                if (entry.keepOpen) {
                  void Promise.resolve(entry.run()).finally(() => setOpen(false));
                  return;
                }
                setOpen(false);
                void entry.run();
              }}
            >
              {entry.label}
            </Button>
          ))}
        </div>
      </Modal>
    </>
  );
}
