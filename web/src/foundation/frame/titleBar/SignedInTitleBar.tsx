import { useNavigate } from "@tanstack/react-router";
import { useMemo } from "react";
import { DesktopTitleBar } from "../../desktop/DesktopTitleBar";
import { useTaxTerm } from "../../format/taxTerm";
import { useMenus } from "../../navigation/menuRegistry";
import { adminPermission } from "../../navigation/visibility";
import { useExtensions } from "../../ui/useExtensions";
import { useModules } from "../useModules";
import { usePermissions } from "../usePermissions";
import { DisplayToolbar } from "./DisplayToolbar";
import { signedInTitleBarMenus, type MenuTarget } from "./signedInMenus";

/** The desktop title bar of a signed-in user: its application menus and display tools. */
export function SignedInTitleBar() {
  const navigate = useNavigate();
  const { data: extensions } = useExtensions({ staleTime: 60_000 });
  const { isEnabled } = useModules();
  const { can, inDemo } = usePermissions();
  const { term } = useTaxTerm();
  const isAdmin = can(adminPermission);
  const { settings } = useMenus();
  const menus = useMemo(() => {
    const go = (target: MenuTarget) => {
      if ("href" in target) window.location.assign(target.href);
      else void navigate({ to: target.to, params: target.params ?? {}, search: target.search ?? {} });
    };
    return signedInTitleBarMenus(
      extensions ?? [],
      settings,
      { isAdmin, inDemo, isModuleEnabled: isEnabled },
      term,
      go,
    );
  }, [extensions, settings, isAdmin, inDemo, isEnabled, term, navigate]);
  return <DesktopTitleBar appMenus={menus} tools={<DisplayToolbar />} />;
}
