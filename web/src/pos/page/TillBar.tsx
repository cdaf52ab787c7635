import type { ReactNode } from "react";
import { translate } from "../../foundation/i18n/i18n";
import { Alert, Badge } from "../../foundation/ui/Badge";
import type { PosTill } from "../engine/usePosTill";
import type { PosBootstrap } from "../protocol/tillSchemas";
import { TillMenu, type TillMenuEntry } from "./TillMenu";

type TillBarProps = {
  till: PosTill;
  bootstrap: PosBootstrap;
  /** The open sales' tabs while selling. */
  tabs: ReactNode;
  menu: TillMenuEntry[];
  storageShort: boolean;
};

/** The till's bar (tabs, register and cashier, connection and queue, menu) and its standing warnings. */
export function TillBar({ till, bootstrap, tabs, menu, storageShort }: TillBarProps) {
  return (
    <>
      <header className="pos-till__bar">
        {tabs}
        <div className="pos-till__who">
          <strong>{bootstrap.register.name}</strong>
          <span className="text-muted small">
            {bootstrap.register.code}
            {till.session ? ` · ${till.session.cashierName}` : ""}
          </span>
        </div>
        <Badge tone={till.sync.online ? "success" : "warning"}>
          {till.sync.online
            ? translate("pos.bar.online", "Online")
            : translate("pos.bar.offline", "Offline — still selling")}
        </Badge>
        {till.sync.pending > 0 ? (
          <Badge tone="info">
            {translate("pos.bar.unsent", "{{count}} unsent", { count: till.sync.pending })}
          </Badge>
        ) : null}
        {till.sync.rejected.length > 0 ? (
          <Badge tone="error">
            {translate("pos.bar.refused", "{{count}} need checking", { count: till.sync.rejected.length })}
          </Badge>
        ) : null}
        <TillMenu entries={menu} />
      </header>
      {till.sync.storageError !== null ? (
        <Alert tone="error">
          {translate(
            "pos.till.storage_unreadable",
            "{{error}} The sales stored on this device cannot be read just now; nothing is deleted, and the till tries again.",
            { error: till.sync.storageError },
          )}
        </Alert>
      ) : null}
      {storageShort ? (
        <Alert tone="warning">
          {translate(
            "pos.till.storage_short",
            "This device is running out of storage. Every sale so far is kept, but tell a manager to free up space before the till cannot save any more.",
          )}
        </Alert>
      ) : null}
      {till.sync.rejected.length > 0 ? (
        <Alert tone="error">
          {translate(
            "pos.till.refused",
            "The server refused these receipts. They are kept on this device — tell a manager:",
          )}
          <ul className="mb-0">
            {till.sync.rejected.map((entry) => (
              <li key={entry.order.clientUuid}>
                {entry.order.number}: {entry.reason ?? ""}
              </li>
            ))}
          </ul>
        </Alert>
      ) : null}
    </>
  );
}
